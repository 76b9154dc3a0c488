#pragma once
// Line drawings made by the tests at high resolution, as a teacher's colouring pages would
// come: drawn antialiased with cairo, then saved as PNG, JPEG or written as SVG.
#include <cstdint>
#include <string>
#include <vector>

struct Shape {
  enum class Kind { Circle, Polygon, Line } kind;
  std::vector<double> points;  // circle: x, y, r; polygon: x0, y0, x1, y1, ...; line: x0, y0, x1, y1
  double stroke = 4;
};

struct Drawing {
  int width = 0, height = 0;
  std::vector<Shape> shapes;
  bool transparent = false;  // no page behind the lines
  double grey = 0;           // lightness of the lines, 0 black
};

// Circles, polygons and a figure of thin diagonal strokes, on a page of the given size.
Drawing colouring_page(int width, int height, double scale_strokes = 1);

struct Rgba {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA, not premultiplied
};
Rgba render(const Drawing& d);

std::string png_bytes(const Rgba& image);
std::string jpeg_bytes(const Rgba& image, int quality);
std::string svg_text(const Drawing& d);

// The closed areas a person sees: 4-connected parts of the page (lightness 128 and up,
// over white) that do not reach the edge, of at least `least` pixels.
int closed_areas(const Rgba& image, int least);
// The same in an outline (kOutlineWidth x kOutlineHeight, 1 for outline).
int closed_areas(const std::vector<uint8_t>& outline, int least);
// Decodes the image through the program's own decoders into an outline, or the refusal.
std::vector<uint8_t> convert(const std::string& name, const std::string& bytes, std::string& why);
