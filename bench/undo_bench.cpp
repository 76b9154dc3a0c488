// What the undo history costs: the memory of 100 steps on the picture with the most areas
// (its 100 largest areas each filled once with a pattern, as a child colours it) and in
// the worst case (100 steps that each change the whole canvas, as refills or Clears do),
// the time to record a step around a fill, and the time one undo takes of the largest step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pictures/pictures.h"
#include "platform/headless/headless_backend.h"
#include "services/fill.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"
#include "workspace/palette.h"
#include "workspace/undo_history.h"

namespace {

constexpr int kLeft = 15, kTop = 29, kRight = 497, kBottom = 297;

platform::HeadlessBackend machine;

void fresh_picture(int page, int number) {
  set_screen_mode(9);
  set_text_grid(80, 43);
  clear_canvas();
  if (page == 1)
    draw_page1_picture(number);
  else
    draw_page2_picture(number);
}

struct AreaSeed {
  int x, y, pixels;
};

// One seed per area of the fresh picture, with the area's size: each found by filling it.
std::vector<AreaSeed> areas() {
  std::vector<uint8_t> fresh(video_page0(), video_page0() + kPageSize);
  std::vector<AreaSeed> found;
  for (int y = kTop; y <= kBottom; ++y)
    for (int x = kLeft; x <= kRight; ++x) {
      if (pixel(x, y) != 0) continue;
      std::vector<uint8_t> before(video_page0(), video_page0() + kPageSize);
      fill_area(at(x, y), 15, 7);
      int n = 0;
      for (int i = 0; i < kPageSize; ++i) n += before[i] != video_page0()[i];
      found.push_back({x, y, n});
    }
  std::memcpy(video_page0(), fresh.data(), kPageSize);
  return found;
}

struct Busiest {
  int page = 0, number = 0;
  std::vector<AreaSeed> seeds;
};

const Busiest& busiest() {
  static Busiest b = [] {
    Busiest best;
    for (int page = 1; page <= 2; ++page)
      for (int n = 1; n <= (page == 1 ? 14 : 15); ++n) {
        fresh_picture(page, n);
        std::vector<AreaSeed> s = areas();
        if (s.size() > best.seeds.size()) best = {page, n, s};
      }
    std::sort(best.seeds.begin(), best.seeds.end(), [](auto& a, auto& b) { return a.pixels > b.pixels; });
    return best;
  }();
  return b;
}

void BM_HundredStepsOnTheBusiestPicture(benchmark::State& state) {
  attach_backend(&machine);
  build_fill_tiles();
  const Busiest& b = busiest();
  size_t bytes = 0;
  int steps = 0;
  for (auto _ : state) {
    fresh_picture(b.page, b.number);
    start_history();
    steps = 0;
    for (const AreaSeed& s : b.seeds) {
      if (steps == kHistorySteps) break;
      begin_step();
      fill_area_with_tile(at(s.x, s.y), fill_tile(1 + steps % 6, 1 + steps / 6 % 7), 7);
      end_step();
      ++steps;
    }
    bytes = history_bytes();
  }
  state.counters["page"] = b.page;
  state.counters["picture"] = b.number;
  state.counters["areas"] = static_cast<double>(b.seeds.size());
  state.counters["steps"] = steps;
  state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_HundredStepsOnTheBusiestPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole empty canvas filled again and again with two alternating patterns.
void whole_canvas_steps(int count) {
  fresh_picture(1, 0);
  start_history();
  for (int i = 0; i < count; ++i) {
    begin_step();
    fill_area_with_tile(at(250, 150), fill_tile(2 + i % 2, 3), 7);
    end_step();
  }
}

void BM_HundredWholeCanvasSteps(benchmark::State& state) {
  attach_backend(&machine);
  build_fill_tiles();
  for (auto _ : state) whole_canvas_steps(kHistorySteps);
  state.counters["KiB"] = static_cast<double>(history_bytes()) / 1024;
}
BENCHMARK(BM_HundredWholeCanvasSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

// Recording a step: the copy before and the comparison after, around a whole-canvas fill.
void BM_FillWithAndWithoutItsStep(benchmark::State& state) {
  attach_backend(&machine);
  build_fill_tiles();
  bool record = state.range(0);
  fresh_picture(1, 0);
  start_history();
  int i = 0;
  for (auto _ : state) {
    if (record) begin_step();
    fill_area_with_tile(at(250, 150), fill_tile(2 + i++ % 2, 3), 7);
    if (record) end_step();
  }
}
BENCHMARK(BM_FillWithAndWithoutItsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One undo of the largest step there can be, then its redo to undo it again.
void BM_UndoOfAWholeCanvasStep(benchmark::State& state) {
  attach_backend(&machine);
  build_fill_tiles();
  whole_canvas_steps(2);
  for (auto _ : state) {
    undo_step();
    state.PauseTiming();
    redo_step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoOfAWholeCanvasStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
