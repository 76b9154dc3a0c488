// Rasterises two pixel-grid outline fonts (an 8x8 and an 8x14 PC ROM font) into a C++
// table of the 256 code page 437 glyphs, so that the program reads no font file at run time.
//
// The fonts are drawn on a grid of square pixels; at the size where one grid pixel is one
// device pixel, every pixel is either fully covered or not at all. The converter checks
// that, so a font that does not rasterise exactly stops the build instead of blurring.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Unicode character of each code page 437 code; 0 and 0x20 blank, 0xFF a no-break space.
// Codes below 0x20 and 0x7F are the PC's graphic symbols, not control characters.
const unsigned kCodePage437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

[[noreturn]] void fail(const char* path, const char* what, unsigned code = 0x100) {
  if (code < 0x100)
    std::fprintf(stderr, "fontconv: %s: code 0x%02X: %s\n", path, code, what);
  else
    std::fprintf(stderr, "fontconv: %s: %s\n", path, what);
  std::exit(1);
}

// The 256 glyphs of an 8-pixel-wide font whose cell is `height` pixels, one byte per row.
std::vector<unsigned char> glyphs(FT_Library lib, const char* path, int height) {
  FT_Face face;
  if (FT_New_Face(lib, path, 0, &face)) fail(path, "cannot open the font");
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE)) fail(path, "has no Unicode character map");

  // One grid pixel is an eighth of the cell width; the cell runs from ascender to descender.
  if (FT_Load_Char(face, 0x2588, FT_LOAD_NO_SCALE)) fail(path, "has no full block");
  long pixel = face->glyph->metrics.horiAdvance / 8;
  if (pixel <= 0 || pixel * 8 != face->glyph->metrics.horiAdvance || face->units_per_EM % pixel != 0)
    fail(path, "is not drawn on an 8-pixel-wide grid");
  if ((face->ascender - face->descender) != pixel * height)
    fail(path, "has a cell of another height");
  int baseline = static_cast<int>(face->ascender / pixel);
  if (FT_Set_Pixel_Sizes(face, 0, face->units_per_EM / pixel)) fail(path, "cannot be set to its grid size");

  std::vector<unsigned char> out(256 * height, 0);
  for (unsigned code = 1; code < 256; ++code) {
    FT_UInt index = FT_Get_Char_Index(face, kCodePage437[code]);
    if (index == 0) fail(path, "has no glyph for this character", code);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
      fail(path, "cannot render the glyph", code);
    const FT_GlyphSlot g = face->glyph;
    if (g->advance.x != 8 * 64) fail(path, "glyph is not 8 pixels wide", code);
    const FT_Bitmap& b = g->bitmap;
    int top = baseline - g->bitmap_top;
    if (b.rows > 0 && (g->bitmap_left < 0 || g->bitmap_left + static_cast<int>(b.width) > 8 || top < 0 ||
                       top + static_cast<int>(b.rows) > height))
      fail(path, "glyph reaches outside its cell", code);
    for (unsigned r = 0; r < b.rows; ++r)
      for (unsigned c = 0; c < b.width; ++c) {
        unsigned char v = b.buffer[r * b.pitch + c];
        // Anything between empty and full coverage means an edge off the pixel grid.
        if (v != 0 && v != 255) fail(path, "glyph does not lie on the pixel grid", code);
        if (v) out[code * height + top + r] |= static_cast<unsigned char>(0x80 >> (g->bitmap_left + c));
      }
  }
  FT_Done_Face(face);
  return out;
}

void emit(FILE* out, const char* name, const std::vector<unsigned char>& g, int height) {
  std::fprintf(out, "extern const unsigned char %s[256][%d] = {\n", name, height);
  for (int c = 0; c < 256; ++c) {
    std::fprintf(out, "  {");
    for (int r = 0; r < height; ++r) std::fprintf(out, "0x%02X%s", g[c * height + r], r + 1 < height ? "," : "");
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fontconv FONT8x8.ttf FONT8x14.ttf OUT.cpp\n");
    return 2;
  }
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return 1;
  auto g8 = glyphs(lib, argv[1], 8);
  auto g14 = glyphs(lib, argv[2], 14);
  FT_Done_FreeType(lib);
  FILE* out = std::fopen(argv[3], "w");
  if (!out) return 1;
  std::fprintf(out, "// Generated by fontconv; do not edit.\nnamespace font {\n");
  emit(out, "glyphs8", g8, 8);
  emit(out, "glyphs14", g14, 14);
  std::fprintf(out, "}  // namespace font\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
