// How long a press on the empty canvas takes to fill it (the interior of x 13..500,
// y 28..299, 486 by 270 pixels), solid and with a pattern tile, against OpenCV's
// 4-connected flood fill of the same region. Every iteration first puts the canvas back so
// that each fill does the whole work; BM_RestoreOnly is that share of every figure.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "services/fill.h"
#include "services/screen.h"
#include "services/text.h"

#ifdef HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kLeft = 13, kTop = 28, kRight = 500, kBottom = 299;
constexpr int kInterior = (kRight - kLeft - 1) * (kBottom - kTop - 1);
const Point kSeed = at(250, 150);
const std::string kChecker("\x55\xFF\xFF\xFF\xAA\xFF\xFF\xFF", 8);

uint8_t empty_canvas[kPageSize];

void prepare() {
  set_screen_mode(9);
  set_text_grid(80, 43);
  draw_box(at(kLeft, kTop), at(kRight, kBottom), 7);
  std::memcpy(empty_canvas, screen().pages[0], kPageSize);
}

// Only the rectangle's rows change, so only they are put back.
void restore(uint8_t* page) {
  for (int y = kTop; y <= kBottom; ++y)
    std::memcpy(page + y * kScreenWidth + kLeft, empty_canvas + y * kScreenWidth + kLeft,
                kRight - kLeft + 1);
}

int changed(const uint8_t* page) {
  int n = 0;
  for (int i = 0; i < kPageSize; ++i) n += page[i] != empty_canvas[i];
  return n;
}

void check_covers_interior(benchmark::State& state, const uint8_t* page) {
  if (changed(page) != kInterior) state.SkipWithError("the fill did not cover the interior");
}

void BM_RestoreOnly(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    restore(screen().pages[0]);
    benchmark::DoNotOptimize(screen().pages[0][150 * kScreenWidth + 250]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestoreOnly)->Unit(benchmark::kMicrosecond);

void BM_FillSolid(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    restore(screen().pages[0]);
    fill_area(kSeed, 1, 7);
    benchmark::DoNotOptimize(screen().pages[0][150 * kScreenWidth + 250]);
    benchmark::ClobberMemory();
  }
  check_covers_interior(state, screen().pages[0]);
  state.SetItemsProcessed(state.iterations() * kInterior);
}
BENCHMARK(BM_FillSolid)->Unit(benchmark::kMicrosecond);

void BM_FillPattern(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    restore(screen().pages[0]);
    fill_area_with_tile(kSeed, kChecker, 7);
    benchmark::DoNotOptimize(screen().pages[0][150 * kScreenWidth + 250]);
    benchmark::ClobberMemory();
  }
  check_covers_interior(state, screen().pages[0]);
  state.SetItemsProcessed(state.iterations() * kInterior);
}
BENCHMARK(BM_FillPattern)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_OPENCV
void BM_OpenCvFloodFill4(benchmark::State& state) {
  prepare();
  cv::Mat image(kScreenHeight, kScreenWidth, CV_8UC1);
  std::memcpy(image.data, empty_canvas, kPageSize);
  for (auto _ : state) {
    restore(image.data);
    cv::floodFill(image, cv::Point(kSeed.x, kSeed.y), cv::Scalar(1), nullptr, cv::Scalar(),
                  cv::Scalar(), 4);
    benchmark::DoNotOptimize(image.data[150 * kScreenWidth + 250]);
    benchmark::ClobberMemory();
  }
  check_covers_interior(state, image.data);
  state.SetItemsProcessed(state.iterations() * kInterior);
}
BENCHMARK(BM_OpenCvFloodFill4)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
