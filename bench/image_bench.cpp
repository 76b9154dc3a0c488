// Making a picture of an A4 page scanned at 300 dpi (2480 x 3508, a PNG of light paper with
// a little noise and grey lines): decoding it (libpng) and converting it (our share of ink
// under each screen pixel) timed apart and together; OpenCV's area resize to the same 486 x
// 270 pixels and a threshold, from the same RGBA rows, is the reference for the conversion.
// Target: under 150 ms on one core for the whole. Beside it, what the next start costs with
// the outline cached.
//
//   image_bench [--write-page FILE.png] [benchmark options]
// writes the page it measures, for the start-up measurement, then runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "line_drawings.h"
#include "pictures/image_picture.h"
#include "pictures/line_art.h"
#include "pictures/outline_cache.h"
#include "platform/image_decode.h"

#ifdef HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = 2480, kHeight = 3508;

struct Page {
  Rgba rgba;
  std::string png;
};

const Page& page() {
  static const Page p = [] {
    Drawing d = colouring_page(kWidth, kHeight, 0.6);
    d.grey = 0.2;
    Page made{render(d), {}};
    // A scanner's paper is neither white nor even.
    std::mt19937 noise(7);
    for (size_t i = 0; i < made.rgba.pixels.size(); i += 4) {
      const int n = static_cast<int>(noise() % 9) - 14;
      for (int c = 0; c < 3; ++c)
        made.rgba.pixels[i + c] = static_cast<uint8_t>(std::clamp(made.rgba.pixels[i + c] + n, 0, 255));
    }
    made.png = png_bytes(made.rgba);
    return made;
  }();
  return p;
}

void BM_DecodePng(benchmark::State& state) {
  const std::string& png = page().png;
  for (auto _ : state) {
    long rows = 0;
    const std::string why = platform::decode_image("page.png", png, [](int, int) {}, [&](const uint8_t*) { ++rows; });
    if (!why.empty() || rows != kHeight) state.SkipWithError(why.c_str());
    benchmark::DoNotOptimize(rows);
  }
  state.counters["MB"] = png.size() / 1e6;
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

void BM_ConvertRows(benchmark::State& state) {
  const Rgba& image = page().rgba;
  for (auto _ : state) {
    LineArt art(image.width, image.height);
    for (int y = 0; y < image.height; ++y) art.add_row(&image.pixels[static_cast<size_t>(y) * image.width * 4]);
    std::string why;
    std::vector<uint8_t> outline = art.finish(why);
    if (outline.empty()) state.SkipWithError(why.c_str());
    benchmark::DoNotOptimize(outline.data());
  }
}
BENCHMARK(BM_ConvertRows)->Unit(benchmark::kMillisecond);

void BM_DecodeAndConvert(benchmark::State& state) {
  set_image_file_decoder(platform::decode_image);
  const std::string& png = page().png;
  for (auto _ : state) {
    PictureRefusal refusal;
    std::optional<OwnPicture> p = read_image_file("page.png", png, refusal);
    if (!p) state.SkipWithError(refusal.reason.c_str());
    benchmark::DoNotOptimize(p->outline.data());
  }
}
BENCHMARK(BM_DecodeAndConvert)->Unit(benchmark::kMillisecond);

// What a start costs once the page's outline is cached: its bytes named, the outline read.
void BM_CachedOutline(benchmark::State& state) {
  const std::string& png = page().png;
  const std::string folder = "/tmp/tintavel-bench-outlines";
  PictureRefusal refusal;
  set_image_file_decoder(platform::decode_image);
  std::optional<OwnPicture> made = read_image_file("page.png", png, refusal);
  if (!made) return state.SkipWithError(refusal.reason.c_str());
  cache_outline(folder, png, made->outline);
  for (auto _ : state) {
    std::optional<std::vector<uint8_t>> outline = cached_outline(folder, png);
    if (!outline || *outline != made->outline) {
      state.SkipWithError("no cached outline");
      break;
    }
    benchmark::DoNotOptimize(outline->data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CachedOutline)->Unit(benchmark::kMillisecond);

#ifdef HAVE_OPENCV
void BM_OpenCvAreaResizeAndThreshold(benchmark::State& state) {
  const Rgba& image = page().rgba;
  const cv::Mat rgba(image.height, image.width, CV_8UC4, const_cast<uint8_t*>(image.pixels.data()));
  cv::setNumThreads(1);  // one core, as the conversion has
  for (auto _ : state) {
    cv::Mat grey, small, outline;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    // The same fitted size as the conversion: the page's height fills the 270 rows.
    cv::resize(grey, small, cv::Size(static_cast<int>(kWidth * 270.0 * 1.3714 / kHeight), 270), 0, 0, cv::INTER_AREA);
    cv::threshold(small, outline, 200, 1, cv::THRESH_BINARY_INV);
    benchmark::DoNotOptimize(outline.data);
  }
}
BENCHMARK(BM_OpenCvAreaResizeAndThreshold)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--write-page") == 0) {
    std::ofstream(argv[2], std::ios::binary) << page().png;
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
