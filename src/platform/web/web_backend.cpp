#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/compose.h"
#include "platform/day_clock.h"
#include "platform/frame_source.h"
#include "platform/picture_image.h"
#include "platform/pointer_steer.h"
#include "platform/press_latch.h"
#include "platform/queued_input.h"
#include "platform/tone_generator.h"
#include "platform/web/dom_keys.h"
#include "platform/web/idle_wait.h"
#include "platform/web/page_locks.h"

// The page's side of the backend (web/page.js).
// Only the rectangle from (x, y), w by h, is new: a canvas redraws and uploads no more.
EM_JS(void, js_present, (const uint8_t* rgba, int x, int y, int w, int h), {
  Module.page.present(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4), x, y, w, h);
});
EM_ASYNC_JS(void, js_wait, (int ms), { await Module.page.wait(ms); });
EM_JS(void, js_want_audio, (int on), { Module.page.wantAudio(!!on); });
EM_JS(void, js_ended, (int status), { Module.page.ended(status); });
EM_JS(void, js_hint, (const char* hint, const char* activity), {
  Module.page.hint(UTF8ToString(hint), UTF8ToString(activity));
});
// A few words shown a while in place of the hint, as the window's title does.
EM_JS(void, js_tell, (const char* text), { Module.page.tell(UTF8ToString(text)); });
EM_JS(void, js_save, (const uint8_t* rgba, int w, int h, const char* name), {
  Module.page.save(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h, UTF8ToString(name));
});
EM_JS(void, js_print, (const uint8_t* rgba, int w, int h, const char* name), {
  if (Module.printing) Module.printing.picture(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h, UTF8ToString(name));
});
EM_JS(int, js_keyboard_pointer, (), { return Module.page.keyboardPointer ? 1 : 0; });

namespace platform {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
// The PC clock's tick: a loop reading the clock sees nothing new until the next one.
constexpr double kTickSeconds = 65536.0 / 1193180.0;
// A program that read the clock within this many polls is taken to be waiting on it (a
// loop's pass polls a few times). Counted in polls, not time: a busy machine can hold the
// program between two readings for longer than any time, and it would then sleep until input.
constexpr int kClockWatchPolls = 3;
// Longest stretch without handing the page back its event loop.
constexpr double kMaxBusyMs = 12;
// How long the audio may take to start after asking for it before tunes run silent.
constexpr double kAudioStartMs = 300;
// The audio is suspended after this much silence, so an idle page costs nothing.
constexpr double kAudioLingerMs = 2000;

class WebBackend final : public Backend {
 public:
  WebBackend() : keyboard_pointer_(js_keyboard_pointer() != 0) {}
  double time_of_day() override {
    polls_since_clock_ = 0;
    return day_clock_.now();
  }
  void poll(Input& in, bool caps_lock, int idle_wait_ms) override;
  void present(const Display& d) override;
  // A page cannot move the system pointer: the drawn one shows the new place until the
  // next movement.
  void warp_pointer(int x, int y) override {
    mouse_x_ = x;
    mouse_y_ = y;
  }
  ToneGenerator& tones() override { return tones_; }
  bool quit_requested() override { return false; }
  bool mouse_present() override { return true; }
  void set_host_status(const HostStatus& status) override {
    const bool notice = status.notices != status_.notices && !status.notice.empty();
    status_ = status;
    steer_.set_keys_free(status.keys_free);
    js_hint(status.hint.c_str(), status.activity.c_str());
    if (notice) js_tell(status.notice.c_str());
  }

  // The page's event handlers.
  int key(const char* key, unsigned modifiers, bool repeat);
  int key_up(const char* key, unsigned modifiers);
  void gamepad(double stick_x, double stick_y, unsigned buttons);
  void pointer(int x, int y);
  void button(int bit, bool down);
  void release_buttons();
  const float* render_audio(int n, int rate);
  void audio_state(bool running);  // the page has an audio output, running or suspended
  void print(const PrintJob& job) override;
  void print_command();  // the page's Print control

 private:
  int idle_wait(double now, int short_wait_ms);  // see idle_wait.h
  void update_audio(double now);
  void host_key(HostKey key, bool repeat);
  void apply_steering();
  void save_picture();

  HostStatus status_;
  DayClock day_clock_;
  int polls_since_clock_ = 0;  // from the start, as if it had just been read
  IdlePace pace_;
  bool caps_lock_ = true;

  QueuedInput queued_;
  bool input_since_poll_ = false;
  bool last_poll_brought_ = false;
  double last_yield_ = 0;
  int mouse_x_ = kWidth / 2, mouse_y_ = kHeight / 2;
  PressLatch buttons_;
  struct Later {
    bool button;  // else a pointer move
    int a, b;     // x and y, or the button's bit and 1 for down
  };
  std::vector<Later> later_;  // input that waits for a quick press to be seen
  void catch_up();

  const bool keyboard_pointer_;
  PointerSteer steer_;
  std::vector<PointerAction> actions_;
  unsigned pad_buttons_ = 0;

  Display last_display_;  // what the program shows now, whether or not it was presented yet
  FrameSource source_;
  std::array<uint8_t, kWidth * kHeight> frame_{};
  // What the canvas shows, as colour numbers under a palette, and as its pixels.
  std::array<uint8_t, kWidth * kHeight> shown_{};
  uint32_t shown_lut_[16] = {};
  // An opaque canvas starts black, and so does what it is known to show.
  std::vector<uint32_t> rgba_ = std::vector<uint32_t>(kWidth * kHeight, 0xFF000000u);
  bool presented_any_ = false;
  double next_present_ = 0;
  bool present_deferred_ = false;

  ToneGenerator tones_;
  std::vector<int16_t> pcm_;
  std::vector<float> samples_;
  bool audio_available_ = false;  // once a gesture has let the page make its audio output
  bool audio_running_ = false;
  bool audio_wanted_ = false;
  double audio_wanted_at_ = 0;
  double last_pull_ = -1e9;
  double last_busy_ = 0;
  SilentPlayer silent_{emscripten_get_now() / 1000.0};
};

WebBackend* g_backend = nullptr;

// The first and last columns where two rows of colour numbers differ; false where they do
// not. Eight at a time: the browser's memcmp goes byte by byte.
bool changed_span(const uint8_t* a, const uint8_t* b, int& first, int& last) {
  int lo = -1, hi = -1;
  for (int i = 0; i < kWidth; i += 8) {
    uint64_t wa, wb;
    std::memcpy(&wa, a + i, 8);
    std::memcpy(&wb, b + i, 8);
    if (wa == wb) continue;
    if (lo < 0) lo = i;
    hi = i + 7;
  }
  if (lo < 0) return false;
  while (a[lo] == b[lo]) ++lo;
  while (a[hi] == b[hi]) --hi;
  first = lo;
  last = hi;
  return true;
}

void WebBackend::poll(Input& in, bool caps_lock, int idle_wait_ms) {
  caps_lock_ = caps_lock;
  double now = emscripten_get_now();
  // Right after input the program needs a few passes to answer it: sleep only when neither
  // this poll nor the one before has brought any, nor waits to be handed over.
  const bool quiet = !input_since_poll_ && !last_poll_brought_ && (buttons_.holding() || later_.empty());
  if (!quiet) pace_.owed = 0;
  const int wait = quiet ? idle_wait(now, idle_wait_ms) : 0;
  if (wait != 0) {
    js_wait(wait);
    last_yield_ = emscripten_get_now();
  } else if (now - last_yield_ > kMaxBusyMs) {
    js_wait(0);
    last_yield_ = emscripten_get_now();
  }
  now = emscripten_get_now();
  if (polls_since_clock_ < kClockWatchPolls) ++polls_since_clock_;
  last_poll_brought_ = input_since_poll_;
  input_since_poll_ = false;
  update_audio(now);
  apply_steering();
  queued_.hand_to(in);
  catch_up();
  in.mouse_x = mouse_x_;
  in.mouse_y = mouse_y_;
  in.buttons = buttons_.read(now / 1000);
  in.modifiers = web::held_modifiers();
}

int WebBackend::idle_wait(double now, int short_wait_ms) {
  const double day = day_clock_.now();
  const double tick = std::floor(day / kTickSeconds);
  IdleMoment m;
  m.now = now / 1000;
  m.tick = static_cast<long>(tick);
  m.next_tick = m.now + (std::min((tick + 1) * kTickSeconds, 86400.0) - day);
  m.short_wait = short_wait_ms / 1000.0;
  m.frame = kFrameMs / 1000;
  if (present_deferred_) m.frame_due = next_present_ / 1000;
  m.release_due = buttons_.release_due();

  web::IdleFacts f;
  f.tune = !tones_.idle();
  f.audio_running = audio_running_;
  if (polls_since_clock_ < kClockWatchPolls) f.to_tick_ms = (m.next_tick - m.now) * 1000;
  f.steering = steer_.moving();
  f.frame_ms = kFrameMs;
  return web::page_wait_ms(pace_, m, f);
}

// The audio runs only while there is something to play. Until it runs (no gesture yet, or
// no device), the note queue runs on real time in silence, so tunes still take their time.
void WebBackend::update_audio(double now) {
  if (!tones_.idle()) {
    last_busy_ = now;
    if (!audio_wanted_) {
      audio_wanted_ = true;
      audio_wanted_at_ = now;
      js_want_audio(1);
    }
  } else if (audio_wanted_ && now - last_busy_ > kAudioLingerMs) {
    audio_wanted_ = false;
    js_want_audio(0);
  }
  bool starting = audio_available_ && audio_wanted_ && now - audio_wanted_at_ < kAudioStartMs;
  bool audible = (audio_running_ && now - last_pull_ < kAudioStartMs) || starting;
  silent_.advance(tones_, now / 1000.0, audible);
}

const float* WebBackend::render_audio(int n, int rate) {
  n = std::max(0, n);
  pcm_.resize(n);
  samples_.resize(n);
  tones_.render(pcm_.data(), pcm_.size(), rate);
  for (int i = 0; i < n; ++i) samples_[i] = pcm_[i] / 32768.0f;
  last_pull_ = emscripten_get_now();
  return samples_.data();
}

void WebBackend::audio_state(bool running) {
  audio_available_ = true;
  audio_running_ = running;
  if (running) last_pull_ = emscripten_get_now();
}

void WebBackend::present(const Display& d) {
  last_display_ = d;
  double now = emscripten_get_now();
  // Drawing faster than the display refreshes only costs; the poll wakes for the rest. An
  // animation presents several times a frame, and comparing a whole screen each time would
  // cost more than the frame: within a frame the screen is taken as changed.
  if (now < next_present_) {
    present_deferred_ = true;
    return;
  }
  if (source_.same(d)) {
    present_deferred_ = false;
    return;
  }
  present_deferred_ = false;
  next_present_ = now + kFrameMs;
  pace_.last_change = now / 1000;
  source_.keep(d);
  compose_indexed(d, frame_.data());
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) {
    uint32_t rgb = ega_rgb(d.palette[i] & 63);
    // The canvas wants R, G, B, A in memory order.
    lut[i] = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  }
  // The first frame, under a black colour 0, is what changed on the black canvas: the title
  // sends a line of letters, not the whole screen, before its first pixels show.
  const bool first = !presented_any_;
  if (first && lut[0] == 0xFF000000u) {
    std::copy(lut, lut + 16, shown_lut_);
    presented_any_ = true;
  }
  // Under the same palette only the colour numbers that changed can show anything new, and
  // those are found eight at a time; under another palette every pixel is looked at.
  const bool same_palette = presented_any_ && std::equal(lut, lut + 16, shown_lut_);
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    uint32_t* row = &rgba_[static_cast<size_t>(y) * kWidth];
    const uint8_t* from = &frame_[static_cast<size_t>(y) * kWidth];
    int x0 = 0, x1 = kWidth - 1;
    if (same_palette && !changed_span(from, &shown_[static_cast<size_t>(y) * kWidth], x0, x1)) continue;
    for (int x = x0; x <= x1; ++x) {
      uint32_t v = lut[from[x] & 15];
      if (v == row[x] && presented_any_) continue;
      row[x] = v;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  presented_any_ = true;
  shown_ = frame_;
  std::copy(lut, lut + 16, shown_lut_);
  // A first frame all black is still the first: the page waits for it to go on.
  if (right < 0 && first) left = right = top = bottom = 0;
  if (right >= 0)
    js_present(reinterpret_cast<const uint8_t*>(rgba_.data()), left, top, right - left + 1, bottom - top + 1);
}

int WebBackend::key(const char* key, unsigned modifiers, bool repeat) {
  KeyPress press = web::dom_key_press(key ? key : "", modifiers);
  HostKey h = platform::host_key(press);
  if (h == HostKey::FullScreen) return 2;
  if (h != HostKey::None) host_key(h, repeat);
  // The keyboard pointer (?keyboard-pointer): arrows and Enter, while the program reads no keys.
  bool taken = h != HostKey::None || (keyboard_pointer_ && steer_.key(press, true, repeat, actions_));
  if (!taken) {
    web::DomKeyResult r = web::dom_key_text(key ? key : "", modifiers, caps_lock_);
    if (!r.handled) return 0;
    if (!r.text.empty()) queued_.keys.push_back(r.text);
  }
  input_since_poll_ = true;
  return 1;
}

int WebBackend::key_up(const char* key, unsigned modifiers) {
  if (!keyboard_pointer_ || !steer_.key(web::dom_key_press(key ? key : "", modifiers), false, false, actions_))
    return 0;
  input_since_poll_ = true;
  return 1;
}

// Undo and redo go to the program as commands, never as keys; Save is ours. The page takes
// them all, so that the browser saves no page of its own.
void WebBackend::host_key(HostKey key, bool repeat) {
  switch (key) {
    case HostKey::Undo: queued_.commands.push_back(HostCommand::Undo); break;
    case HostKey::Redo: queued_.commands.push_back(HostCommand::Redo); break;
    case HostKey::Save:
      if (repeat || status_.picture.empty()) break;
      if (host_action_allowed(HostAction::Save, 0))
        save_picture();
      else
        js_tell(locked_notice(HostAction::Save));
      break;
    case HostKey::Print:
      if (!repeat) queued_.commands.push_back(HostCommand::Print);
      break;
    case HostKey::FullScreen:
    case HostKey::None: break;
  }
}

// Buttons as bits: 1 A, 2 B, 4 up, 8 down, 16 left, 32 right; no pad at all is all zero.
void WebBackend::gamepad(double stick_x, double stick_y, unsigned buttons) {
  unsigned changed = buttons ^ pad_buttons_;
  pad_buttons_ = buttons;
  if (changed & 1) steer_.pad_a(buttons & 1, actions_);
  if (changed & 2) steer_.pad_b(buttons & 2, actions_);
  const Direction dirs[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
  for (int i = 0; i < 4; ++i) steer_.pad_direction(dirs[i], buttons & (4u << i));
  steer_.pad_stick(stick_x, stick_y);
  input_since_poll_ = true;
}

// What the keyboard pointer and the gamepads did, as the mouse would have done it. Moves go
// from where the program shows the pointer, which it keeps within its limits.
void WebBackend::apply_steering() {
  const PointerOverlay& shown = last_display_.pointer;
  steer_.step(PointerSteer::Clock::now(), shown.visible ? shown.x : mouse_x_, shown.visible ? shown.y : mouse_y_,
              actions_);
  apply_pointer_actions(actions_, *this, buttons_, emscripten_get_now() / 1000, queued_.keys);
  actions_.clear();
}

// The image as the page's canvas and encoders take it: R, G, B, A in memory order.
static std::vector<uint8_t> rgba_of(const Image& img) {
  std::vector<uint8_t> rgba(img.rgb.size() * 4);
  for (size_t i = 0; i < img.rgb.size(); ++i) {
    uint32_t c = img.rgb[i];
    rgba[4 * i] = c >> 16;
    rgba[4 * i + 1] = c >> 8;
    rgba[4 * i + 2] = c;
    rgba[4 * i + 3] = 255;
  }
  return rgba;
}

// Ctrl+P and the page's Print control: the page's print, which shows only the picture.
void WebBackend::print(const PrintJob& job) {
  Image img = print_image(job);
  if (img.rgb.empty()) {
    js_tell("Nothing to print here");
    return;
  }
  std::vector<uint8_t> rgba = rgba_of(img);
  js_print(rgba.data(), img.width, img.height, job.name.c_str());
  js_tell(("Printing: " + job.name).c_str());
}

void WebBackend::print_command() {
  queued_.commands.push_back(HostCommand::Print);
  input_since_poll_ = true;
}

// Ctrl+S: the picture being coloured offered as a PNG download; elsewhere nothing.
void WebBackend::save_picture() {
  if (status_.picture.empty() || !last_display_.pixels) return;
  Image img = picture_image(last_display_, status_.picture_area);
  if (img.rgb.empty()) return;
  std::vector<uint8_t> rgba = rgba_of(img);
  std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  std::string name = picture_file_stem(status_.picture, when) + ".png";
  js_save(rgba.data(), img.width, img.height, name.c_str());
}

// While a quick press is held for the program to see, what comes after it waits: the
// program reads where the pointer is when it sees a press, and a tap on another place right
// after would otherwise take the first one's place.
void WebBackend::pointer(int x, int y) {
  input_since_poll_ = true;
  if (buttons_.holding() || !later_.empty()) {
    if (!later_.empty() && !later_.back().button) later_.back() = {false, x, y};
    else later_.push_back({false, x, y});
    return;
  }
  mouse_x_ = x;
  mouse_y_ = y;
}

void WebBackend::button(int bit, bool down) {
  input_since_poll_ = true;
  if (buttons_.holding() || !later_.empty()) {
    later_.push_back({true, bit, down ? 1 : 0});
    return;
  }
  buttons_.press(bit, down, emscripten_get_now() / 1000);
}

void WebBackend::catch_up() {
  size_t done = 0;
  for (; done < later_.size() && !buttons_.holding(); ++done) {
    const Later& e = later_[done];
    if (e.button) {
      buttons_.press(e.a, e.b != 0, emscripten_get_now() / 1000);
    } else {
      mouse_x_ = e.a;
      mouse_y_ = e.b;
    }
  }
  later_.erase(later_.begin(), later_.begin() + static_cast<std::ptrdiff_t>(done));
}

// A release that happens outside the page never reaches us.
void WebBackend::release_buttons() {
  steer_.keys_released(actions_);
  actions_.clear();
  for (const Later& e : later_)
    if (!e.button) mouse_x_ = e.a, mouse_y_ = e.b;
  later_.clear();
  buttons_.release_all(emscripten_get_now() / 1000);
  input_since_poll_ = true;
}

}  // namespace

std::unique_ptr<Backend> make_web_backend() {
  auto b = std::make_unique<WebBackend>();
  g_backend = b.get();
  return b;
}

void web_program_ended(int status) { js_ended(status); }

}  // namespace platform

// Called by the page (web/page.js).
extern "C" {

// 0: the browser's key; 1: the program's; 2: switch the full screen.
EMSCRIPTEN_KEEPALIVE int web_key(const char* key, unsigned modifiers, int repeat) {
  return platform::g_backend ? platform::g_backend->key(key, modifiers, repeat != 0) : 0;
}

// 1 when the release was the keyboard pointer's.
EMSCRIPTEN_KEEPALIVE int web_key_up(const char* key, unsigned modifiers) {
  return platform::g_backend ? platform::g_backend->key_up(key, modifiers) : 0;
}

// The gamepads together: the left stick's axes (-1..1) and the buttons' bits (see gamepad()).
EMSCRIPTEN_KEEPALIVE void web_gamepad(double stick_x, double stick_y, unsigned buttons) {
  if (platform::g_backend) platform::g_backend->gamepad(stick_x, stick_y, buttons);
}

EMSCRIPTEN_KEEPALIVE void web_pointer(int x, int y) {
  if (platform::g_backend) platform::g_backend->pointer(x, y);
}

EMSCRIPTEN_KEEPALIVE void web_button(int bit, int down) {
  if (platform::g_backend) platform::g_backend->button(bit, down != 0);
}

// The page's Print control, as Ctrl+P.
EMSCRIPTEN_KEEPALIVE void web_print_command() {
  if (platform::g_backend) platform::g_backend->print_command();
}

EMSCRIPTEN_KEEPALIVE void web_release_buttons() {
  if (platform::g_backend) platform::g_backend->release_buttons();
}

// Fills and returns `n` mono samples in [-1, 1].
EMSCRIPTEN_KEEPALIVE const float* web_audio_render(int n, int rate) {
  static std::vector<float> silence;
  if (platform::g_backend) return platform::g_backend->render_audio(n, rate);
  silence.assign(std::max(0, n), 0.0f);
  return silence.data();
}

EMSCRIPTEN_KEEPALIVE void web_audio_state(int running) {
  if (platform::g_backend) platform::g_backend->audio_state(running != 0);
}

// A place for the page to write a key name into.
EMSCRIPTEN_KEEPALIVE char* web_key_buffer() {
  static char buffer[64];
  return buffer;
}

}  // extern "C"
