#include "workspace/undo_history.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "services/mouse.h"
#include "services/screen.h"

namespace {

struct Run {
  uint16_t y, x, n;
};

// Each pixel of a run is one byte: the colour before in the high half, after in the low.
struct Step {
  std::vector<Run> runs;
  std::vector<uint8_t> pixels;
};

// Unchanged pixels this short between two changed ones cost less inside a run than a new
// run's header does.
constexpr int kJoinGap = static_cast<int>(sizeof(Run));

uint8_t before_page[kPageSize];
std::deque<Step> done, undone;

Step changes_since_begin() {
  Step s;
  const uint8_t* now = video_page0();
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* a = before_page + y * kScreenWidth;
    const uint8_t* b = now + y * kScreenWidth;
    if (std::memcmp(a, b, kScreenWidth) == 0) continue;
    int x = 0;
    while (x < kScreenWidth) {
      if (a[x] == b[x]) {
        ++x;
        continue;
      }
      int start = x, end = x + 1;  // end: one past the last changed pixel
      for (int gap = 0; x < kScreenWidth && gap <= kJoinGap; ++x) {
        if (a[x] != b[x]) {
          end = x + 1;
          gap = 0;
        } else {
          ++gap;
        }
      }
      x = end;
      s.runs.push_back({static_cast<uint16_t>(y), static_cast<uint16_t>(start), static_cast<uint16_t>(end - start)});
      size_t at = s.pixels.size();
      s.pixels.resize(at + (end - start));
      for (int i = start; i < end; ++i) s.pixels[at + i - start] = static_cast<uint8_t>((a[i] & 15) << 4 | (b[i] & 15));
    }
  }
  s.runs.shrink_to_fit();
  s.pixels.shrink_to_fit();
  return s;
}

// Puts the colours before (or after) the step on the screen.
void apply(const Step& s, bool before) {
  hide_pointer();
  uint8_t* page = video_page0();
  const uint8_t* p = s.pixels.data();
  for (const Run& r : s.runs) {
    uint8_t* row = page + r.y * kScreenWidth + r.x;
    for (int i = 0; i < r.n; ++i, ++p) row[i] = before ? *p >> 4 : *p & 15;
  }
  show_pointer();
}

}  // namespace

void start_history() {
  done.clear();
  undone.clear();
}

void begin_step() { std::memcpy(before_page, video_page0(), kPageSize); }

void end_step() {
  Step s = changes_since_begin();
  if (s.runs.empty()) return;
  done.push_back(std::move(s));
  if (done.size() > static_cast<size_t>(kHistorySteps)) done.pop_front();
  undone.clear();
}

bool undo_step() {
  if (done.empty()) return false;
  apply(done.back(), true);
  undone.push_back(std::move(done.back()));
  done.pop_back();
  return true;
}

bool redo_step() {
  if (undone.empty()) return false;
  apply(undone.back(), false);
  done.push_back(std::move(undone.back()));
  undone.pop_back();
  return true;
}

size_t history_bytes() {
  size_t bytes = 0;
  for (const auto* list : {&done, &undone})
    for (const Step& s : *list) bytes += sizeof(Step) + s.runs.capacity() * sizeof(Run) + s.pixels.capacity();
  return bytes;
}
