#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <poll.h>

#include "platform/compose.h"
#include "platform/day_clock.h"
#include "platform/sdl/display_socket.h"
#include "platform/sdl/frame_fit.h"
#include "platform/sdl/key_map.h"
#include "platform/tone_generator.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using sdl::Geometry;

constexpr int kSilentRate = 44100;
// An instant click (both edges in one poll) still has to be seen by a loop pass.
constexpr auto kMinPress = std::chrono::milliseconds(30);
// SDL has work that does not come through the display's socket (an input method's answers,
// its own timers); let it run this often even when the display is quiet.
constexpr auto kPumpInterval = std::chrono::milliseconds(20);

volatile std::sig_atomic_t g_stop_signal = 0;
void on_stop_signal(int) { g_stop_signal = 1; }

// Mesa's software rasterisers (as under Xvfb) spend several times the CPU of SDL's own
// blitter on each frame.
bool renders_in_software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// Without a GPU device node the OpenGL renderer can only be a software one, and loading it
// just to find that out costs about a hundred milliseconds of start-up.
bool may_have_gpu() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ignored);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override;
  bool open(const SdlOptions& options, std::string* error);

  double time_of_day() override { return day_clock_.now(); }
  void poll(Input& in, bool caps_lock, int idle_wait_ms) override;
  void present(const Display& d) override;
  void warp_pointer(int x, int y) override;
  ToneGenerator& tones() override { return tones_; }
  bool quit_requested() override { return quit_ || g_stop_signal != 0; }
  bool mouse_present() override { return true; }

 private:
  struct Button {
    bool down = false;
    Clock::time_point held_until{};
  };

  static void audio_callback(void* self, Uint8* stream, int len);
  void open_audio();
  void advance_silent_tones();
  uint64_t silent_samples_due() const;
  void lose_audio();
  bool drain_events(Input& in, bool caps_lock);
  bool display_ready(int wait_ms);
  void handle(const SDL_Event& ev, Input& in, bool caps_lock);
  void handle_window_event(const SDL_WindowEvent& ev);
  void press(Uint8 sdl_button, bool down);
  void set_mouse(int wx, int wy) { sdl::window_to_screen(geometry_, wx, wy, mouse_x_, mouse_y_); }
  int button_bits(Clock::time_point now) const;
  void update_geometry();
  void toggle_fullscreen();
  void fit_decorated_window(const SDL_Rect& usable, bool choose_scale);
  bool create_texture();
  void upload(const uint8_t* palette);
  void draw();

  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Geometry geometry_;

  // What is on show, and what it was made from, to skip frames that did not change.
  std::array<uint8_t, kWidth * kHeight> source_{};
  PointerOverlay source_pointer_;
  std::array<uint8_t, kWidth * kHeight> frame_{};
  std::array<uint8_t, kWidth * kHeight> shown_{};
  uint8_t shown_palette_[16] = {};
  bool shown_any_ = false;
  bool dirty_ = true;  // exposed or resized: show again even if unchanged
  Clock::duration frame_interval_ = std::chrono::microseconds(16667);
  Clock::time_point next_present_{};

  int mouse_x_ = kWidth / 2, mouse_y_ = kHeight / 2;
  std::array<Button, 3> buttons_{};  // left, right, middle: the driver's bit order
  Uint16 key_mod_ = 0;               // of the last key-down, for the text that follows it
  bool quit_ = false;

  // An idle wait sleeps on the display's socket. Whatever we send the display can pull its
  // events into the client's own queue, where the socket no longer shows them: pump first.
  int display_socket_ = -1;
  bool must_pump_ = true;
  Clock::time_point next_pump_{};
  int quiet_polls_ = 0;  // polls in a row that found no event

  DayClock day_clock_;
  ToneGenerator tones_;
  SDL_AudioDeviceID audio_ = 0;
  int audio_rate_ = kSilentRate;
  Clock::time_point silent_start_ = Clock::now();
  uint64_t silent_samples_ = 0;
  bool silent_idle_ = true;

  struct sigaction old_int_ {}, old_term_{};
  bool signals_installed_ = false;
};

SdlBackend::~SdlBackend() {
  if (audio_) SDL_CloseAudioDevice(audio_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_started_) SDL_Quit();
  if (signals_installed_) {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGTERM, &old_term_, nullptr);
  }
}

bool SdlBackend::open(const SdlOptions& options, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  // Our own handlers end the run from wherever it is, not only from the event loop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A colouring program waiting for a click should not keep the desktop awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Without a display to talk to, say so in one line rather than after SDL's probes.
  const char* no_display = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    if (error) *error = no_display;
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display");
  sdl_started_ = true;
  // With no display SDL falls back to drivers that show nothing; only take them on request.
  const char* video = SDL_GetCurrentVideoDriver();
  bool invisible = video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0);
  if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (error) *error = x ? std::string("cannot open display ") + x
                        : wayland ? std::string("cannot open Wayland display ") + wayland : no_display;
    return false;
  }

  SDL_Rect usable{0, 0, sdl::kUnitWidth, sdl::kUnitHeight};
  bool know_desktop = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  int scale = options.scale > 0 ? options.scale : sdl::default_scale(usable.w, usable.h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("TINTAVEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             sdl::kUnitWidth * scale, sdl::kUnitHeight * scale, flags);
  if (!window_) return fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_, sdl::kUnitWidth / 2, sdl::kUnitHeight / 2);
  if (know_desktop && !options.fullscreen) fit_decorated_window(usable, options.scale <= 0);

  bool driver_chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (driver_chosen || may_have_gpu()) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ && !driver_chosen && renders_in_software_gl(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // Or SDL would put the window's own surface on OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return fail("cannot draw in the window");
  if (!create_texture()) return fail("cannot make the frame texture");

  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    frame_interval_ = std::chrono::microseconds(1000000 / std::clamp(mode.refresh_rate, 30, 144));

  // The program draws its own pointer into the frame.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  display_socket_ = sdl::display_socket(window_);
  update_geometry();
  if (SDL_GetMouseFocus() == window_) {
    int wx, wy;
    SDL_GetMouseState(&wx, &wy);
    set_mouse(wx, wy);
  }
  draw();

  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &old_int_);
  sigaction(SIGTERM, &sa, &old_term_);
  signals_installed_ = true;

  if (!options.mute) open_audio();
  return true;
}

// The title bar is known only once the window manager has taken the window; with it the
// chosen size may no longer fit, or the window may hang off the desktop. Thin side
// borders may go off the edge: a 1280x960 window on a 1280-wide screen is what one wants.
void SdlBackend::fit_decorated_window(const SDL_Rect& usable, bool choose_scale) {
  SDL_PumpEvents();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (choose_scale) {
    int scale = sdl::default_scale(usable.w, usable.h, 0, top + bottom);
    if (scale * sdl::kUnitWidth < w) {
      w = scale * sdl::kUnitWidth;
      h = scale * sdl::kUnitHeight;
      SDL_SetWindowSize(window_, w, h);
    }
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  bool inside = x >= usable.x && x + w <= usable.x + usable.w && y - top >= usable.y &&
                y + h + bottom <= usable.y + usable.h;
  if (!inside) {
    SDL_SetWindowPosition(window_, usable.x + std::max(0, usable.w - w) / 2,
                          usable.y + top + std::max(0, usable.h - (h + top + bottom)) / 2);
  }
}

bool SdlBackend::create_texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kWidth, kHeight);
  if (!texture_) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  shown_any_ = false;
  return true;
}

void SdlBackend::audio_callback(void* self, Uint8* stream, int len) {
  auto* b = static_cast<SdlBackend*>(self);
  b->tones_.render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / sizeof(int16_t),
                   b->audio_rate_);
}

void SdlBackend::open_audio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // The dummy driver sounds nothing and keeps time only roughly; the wall clock does better.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::strcmp(driver, "dummy") == 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = kSilentRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = audio_callback;
  want.userdata = this;
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!dev) return;
  audio_rate_ = have.freq;
  audio_ = dev;
  SDL_PauseAudioDevice(audio_, 0);
}

// Without a device the note queue still runs on real time, so tunes take their length.
// Time that passed while nothing was queued is not the tune's: a tune queued since the last
// poll starts now, as it would at the timer's next tick.
void SdlBackend::advance_silent_tones() {
  if (audio_) return;
  uint64_t due = silent_samples_due();
  if (due > silent_samples_ && !silent_idle_) tones_.render(nullptr, due - silent_samples_, kSilentRate);
  silent_samples_ = due;
  silent_idle_ = tones_.idle();
}

uint64_t SdlBackend::silent_samples_due() const {
  return static_cast<uint64_t>(seconds(Clock::now() - silent_start_) * kSilentRate);
}

// A device that goes away stops calling back; a tune waiting on it would never end.
void SdlBackend::lose_audio() {
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  silent_samples_ = silent_samples_due();
  silent_idle_ = false;
}

void SdlBackend::poll(Input& in, bool caps_lock, int idle_wait_ms) {
  int wait = quit_requested() ? 0 : std::max(0, idle_wait_ms);
  // After a fifth of a second with nothing to do and nothing drawn, sleep a little longer
  // each time: events on the display still wake the wait at once, and the clock only
  // ticks every 55 ms.
  if (quiet_polls_ > 100) wait *= 4;
  bool got = false;
  if (display_socket_ < 0) {
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, wait)) {
      got = true;
      do handle(ev, in, caps_lock);
      while (SDL_PollEvent(&ev));
    }
  } else {
    // A full pump costs a dozen system calls; an idle wait on the socket costs one.
    got = (must_pump_ || Clock::now() >= next_pump_) && drain_events(in, caps_lock);
    if (!got && display_ready(wait)) got = drain_events(in, caps_lock);
  }
  quiet_polls_ = got ? 0 : quiet_polls_ + 1;
  advance_silent_tones();
  in.mouse_x = mouse_x_;
  in.mouse_y = mouse_y_;
  in.buttons = button_bits(Clock::now());
}

bool SdlBackend::drain_events(Input& in, bool caps_lock) {
  must_pump_ = false;
  next_pump_ = Clock::now() + kPumpInterval;
  SDL_Event ev;
  bool any = false;
  while (SDL_PollEvent(&ev)) {
    handle(ev, in, caps_lock);
    any = true;
  }
  // An input method answers a key soon after it; look again next time.
  if (any) must_pump_ = true;
  return any;
}

bool SdlBackend::display_ready(int wait_ms) {
  pollfd p{display_socket_, POLLIN, 0};
  int r = ::poll(&p, 1, wait_ms);
  return r != 0;  // an error or a signal: pump and see
}

void SdlBackend::handle(const SDL_Event& ev, Input& in, bool caps_lock) {
  switch (ev.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handle_window_event(ev.window);
      break;
    case SDL_KEYDOWN: {
      key_mod_ = ev.key.keysym.mod;
      if (sdl::is_fullscreen_toggle(ev.key.keysym)) {
        if (!ev.key.repeat) toggle_fullscreen();
        break;
      }
      std::string text = sdl::key_down_text(ev.key.keysym, caps_lock);
      if (!text.empty()) in.keys.push_back(std::move(text));
      break;
    }
    case SDL_TEXTINPUT:
      sdl::text_input_keys(ev.text.text, key_mod_, in.keys);
      break;
    case SDL_MOUSEMOTION:
      set_mouse(ev.motion.x, ev.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      set_mouse(ev.button.x, ev.button.y);
      press(ev.button.button, ev.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (!ev.adevice.iscapture && audio_ && ev.adevice.which == audio_) lose_audio();
      break;
    case SDL_RENDER_TARGETS_RESET:
      shown_any_ = false;
      dirty_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The texture went with the device.
      create_texture();
      dirty_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::handle_window_event(const SDL_WindowEvent& ev) {
  switch (ev.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A release that happens elsewhere never reaches us.
      for (Button& b : buttons_) b = Button{};
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      update_geometry();
      // The system pointer stayed put while the picture moved under it: read its place
      // anew, or the drawn pointer would lie until the mouse moves.
      if (SDL_GetMouseFocus() == window_) {
        int wx, wy;
        SDL_GetMouseState(&wx, &wy);
        set_mouse(wx, wy);
      }
      dirty_ = true;
      next_present_ = {};
      break;
    default:
      break;
  }
}

void SdlBackend::press(Uint8 sdl_button, bool down) {
  int bit = sdl_button == SDL_BUTTON_LEFT ? 0 : sdl_button == SDL_BUTTON_RIGHT ? 1
          : sdl_button == SDL_BUTTON_MIDDLE ? 2 : -1;
  if (bit < 0) return;
  Button& b = buttons_[bit];
  b.down = down;
  if (down) b.held_until = Clock::now() + kMinPress;
}

int SdlBackend::button_bits(Clock::time_point now) const {
  int bits = 0;
  for (int i = 0; i < 3; ++i)
    if (buttons_[i].down || now < buttons_[i].held_until) bits |= 1 << i;
  return bits;
}

void SdlBackend::warp_pointer(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
  // Leave the desktop's pointer alone while the user is working elsewhere.
  if (SDL_GetMouseFocus() != window_ && SDL_GetKeyboardFocus() != window_) return;
  int wx, wy;
  sdl::screen_to_window(geometry_, x, y, wx, wy);
  SDL_WarpMouseInWindow(window_, wx, wy);
  must_pump_ = true;
}

void SdlBackend::update_geometry() {
  int w = 0, h = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
    ow = w;
    oh = h;
  }
  geometry_ = sdl::make_geometry(w, h, ow, oh);
}

void SdlBackend::toggle_fullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  update_geometry();
  dirty_ = true;
  must_pump_ = true;
}

void SdlBackend::present(const Display& d) {
  Clock::time_point now = Clock::now();
  if (now < next_present_) return;
  next_present_ = now + frame_interval_;

  uint8_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = d.palette[i] & 63;
  bool same_palette = std::memcmp(palette, shown_palette_, 16) == 0;
  // Most calls find nothing new: compare what the frame is made of before composing it.
  bool same_source = shown_any_ && same_palette && same_pointer(d.pointer, source_pointer_) &&
                     std::memcmp(d.pixels, source_.data(), source_.size()) == 0;
  bool changed = false;
  if (!same_source) {
    quiet_polls_ = 0;  // an animation keeps the poll quick
    std::memcpy(source_.data(), d.pixels, source_.size());
    source_pointer_ = d.pointer;
    compose_indexed(d, frame_.data());
    changed = !shown_any_ || !same_palette || frame_ != shown_;
  }
  if (!changed && !dirty_) return;
  if (changed) upload(palette);
  draw();
}

void SdlBackend::upload(const uint8_t* palette) {
  if (!texture_) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | ega_rgb(palette[i]);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* src = frame_.data() + y * kWidth;
    for (int x = 0; x < kWidth; ++x) row[x] = lut[src[x] & 15];
  }
  SDL_UnlockTexture(texture_);
  shown_ = frame_;
  std::memcpy(shown_palette_, palette, 16);
  shown_any_ = true;
}

void SdlBackend::draw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_ && shown_any_) {
    const sdl::Rect& f = geometry_.frame;
    SDL_Rect dst{f.x, f.y, f.w, f.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  must_pump_ = true;
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const SdlOptions& options, std::string* error) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->open(options, error)) return nullptr;
  return backend;
}

}  // namespace platform
