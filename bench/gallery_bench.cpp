// What keeping colourings costs. Writing one: the PNG made and written crash-safe (fsync
// and all) into a folder on this machine's disk. A fill with keeping on and off: the time
// from the press's fill to its pixels on the screen, which keeping must not lengthen (it
// hands the canvas to its writer thread). Page 4 from a folder of 1,000 kept colourings:
// the folder read for the newest 15 and their thumbnails drawn; and the folder read of
// start-up, with 1,000 files and with none.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "pictures/colouring_folder.h"
#include "pictures/pictures.h"
#include "platform/headless/headless_backend.h"
#include "platform/safe_write.h"
#include "services/fill.h"
#include "services/machine.h"
#include "services/screen.h"
#include "services/text.h"
#include "workspace/canvas.h"
#include "workspace/keeping.h"
#include "workspace/loops.h"
#include "workspace/workspace_state.h"

namespace fs = std::filesystem;

namespace {

platform::HeadlessBackend machine;

// The car with its sky, windows and body filled in patterns, as a child leaves it.
void coloured_car() {
  attach_backend(&machine);
  set_screen_mode(9);
  set_text_grid(80, 43);
  clear_canvas();
  draw_page1_picture(4);
  fill_area_with_tile(at(250, 140), std::string("\x55\xAA\x00\xFF\xAA\x55\x00\xFF", 8), 7);
  fill_area_with_tile(at(380, 190), std::string("\xFF\x00\x00\x00", 4), 7);
  fill_area(at(330, 190), 14, 7);
}

KeptColouring canvas_colouring() {
  const CanvasArea a = kept_area(false);
  KeptColouring c;
  c.picture = {1, 4, ""};
  c.width = a.w;
  c.height = a.h;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x) c.pixels.push_back(screen().pages[0][y * kScreenWidth + x]);
  return c;
}

std::string scratch(const std::string& name) {
  std::string folder = fs::temp_directory_path() / ("tintavel-bench-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void BM_WriteOneKeptColouring(benchmark::State& state) {
  coloured_car();
  KeptColouring c = canvas_colouring();
  std::string folder = scratch("write");
  size_t bytes = 0;
  for (auto _ : state) {
    std::string png = colouring_png(c);
    bytes = png.size();
    std::string why = platform::write_file_safely(folder + "/car.png", png, platform::Replace::Allowed);
    if (!why.empty()) state.SkipWithError(why.c_str());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  fs::remove_all(folder);
}
BENCHMARK(BM_WriteOneKeptColouring)->Unit(benchmark::kMillisecond);

// Arg 1: kept in a folder; arg 0: no store. Two tiles in turn, so that every fill fills.
void BM_FillWithKeeping(benchmark::State& state) {
  coloured_car();
  std::string folder = scratch("fill");
  set_colouring_store(state.range(0) ? colourings_folder_store(folder) : ColouringStore{});
  start_colouring({1, 4, ""});
  WorkspaceState& w = workspace();
  w.mouse_x = 250;
  w.mouse_y = 140;
  const std::string tiles[2] = {std::string(1, '\x11'), std::string(1, '\x22')};
  int i = 0;
  for (auto _ : state) {
    w.current_tile = tiles[i++ % 2];
    fill_at_pointer();
  }
  leave_colouring();
  set_colouring_store({});
  fs::remove_all(folder);
}
BENCHMARK(BM_FillWithKeeping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A folder of `count` kept colourings, made once for the run.
std::string folder_of(int count) {
  static std::map<int, std::string> made;
  if (made.count(count)) return made[count];
  coloured_car();
  std::string png = colouring_png(canvas_colouring());
  std::string folder = scratch("folder" + std::to_string(count));
  auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < count; ++i) {
    std::string path = folder + "/car-" + std::to_string(i) + ".png";
    std::ofstream(path, std::ios::binary) << png;
    fs::last_write_time(path, now - std::chrono::seconds(count - i));
  }
  return made[count] = folder;
}

void BM_Page4From1000Files(benchmark::State& state) {
  std::string folder = folder_of(1000);
  for (auto _ : state) {
    set_kept_colourings(read_colourings_folder(folder, kMaxKeptShown));
    clear_canvas();
    draw_canvas_and_slots();
    draw_kept_thumbnails();
  }
}
BENCHMARK(BM_Page4From1000Files)->Unit(benchmark::kMillisecond);

void BM_StartupFolderRead(benchmark::State& state) {
  std::string folder = folder_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(read_colourings_folder(folder, kMaxKeptShown));
}
BENCHMARK(BM_StartupFolderRead)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
