// How long the main screen and each picture take to draw (targets: under 10 ms for the
// main screen, under 1 ms a picture).
#include <benchmark/benchmark.h>

#include "pictures/pictures.h"
#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"
#include "workspace/main_screen.h"

namespace {

platform::HeadlessBackend machine;

void fresh_screen() {
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  clear_screen();
}

void BM_MainScreen(benchmark::State& state) {
  for (auto _ : state) {
    fresh_screen();
    draw_main_screen();
    benchmark::DoNotOptimize(screen().pages[0][1000]);
  }
}
BENCHMARK(BM_MainScreen)->Unit(benchmark::kMillisecond);

// Part of every picture measurement below; subtract it.
void BM_ClearCanvas(benchmark::State& state) {
  fresh_screen();
  for (auto _ : state) {
    clear_canvas();
    benchmark::DoNotOptimize(screen().pages[0][1000]);
  }
}
BENCHMARK(BM_ClearCanvas)->Unit(benchmark::kMicrosecond);

void BM_Picture(benchmark::State& state) {
  int page = static_cast<int>(state.range(0)), number = static_cast<int>(state.range(1));
  fresh_screen();
  for (auto _ : state) {
    clear_canvas();
    if (page == 1)
      draw_page1_picture(number);
    else
      draw_page2_picture(number);
    reset_viewport();
    benchmark::DoNotOptimize(screen().pages[0][1000]);
  }
}
BENCHMARK(BM_Picture)
    ->ArgsProduct({{1}, benchmark::CreateDenseRange(1, 14, 1)})
    ->ArgsProduct({{2}, benchmark::CreateDenseRange(1, 15, 1)})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
