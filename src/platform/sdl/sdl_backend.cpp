#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <poll.h>

#include "platform/compose.h"
#include "platform/day_clock.h"
#include "platform/frame_source.h"
#include "platform/picture_save.h"
#include "platform/press_latch.h"
#include "platform/sdl/display_socket.h"
#include "platform/sdl/frame_fit.h"
#include "platform/sdl/frame_scale.h"
#include "platform/sdl/idle_pace.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/pointer_devices.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/window_watch.h"
#include "platform/tone_generator.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using sdl::Geometry;

constexpr int kSilentRate = 44100;
// SDL has work that does not come through the display's socket (an input method's answers,
// its own timers); let it run this often even when the display is quiet.
constexpr auto kPumpInterval = std::chrono::milliseconds(20);
// How long the title says what Ctrl+S did.
constexpr auto kMessageTime = std::chrono::seconds(4);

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
  bool quit_requested() override { return quit_ || g_stop_signal != 0 || sdl::window_gone(); }
  bool mouse_present() override { return true; }
  void set_host_status(const HostStatus& s) override;

 private:
  static void audio_callback(void* self, Uint8* stream, int len);
  void open_audio();
  void lose_audio();
  bool drain_events(Input& in, bool caps_lock);
  bool display_ready(double wait);
  double idle_wait(int idle_wait_ms);
  int wait_ms(int idle_wait_ms);
  void handle(const SDL_Event& ev, Input& in, bool caps_lock);
  void handle_window_event(const SDL_WindowEvent& ev);
  void press(Uint8 sdl_button, bool down);
  void set_mouse(int wx, int wy) { sdl::window_to_screen(geometry_, wx, wy, mouse_x_, mouse_y_); }
  void update_geometry();
  void toggle_fullscreen();
  void fit_decorated_window(const SDL_Rect& usable, int asked_scale);
  bool create_texture();
  sdl::Rect upload(const uint32_t* lut, const sdl::Rect& changed);
  void draw(const sdl::Rect& updated);
  void scale_to_surface(const sdl::Rect& part);
  void host_key(HostKey key, bool repeat, Input& in);
  void apply(const std::vector<sdl::PointerAction>& actions, Input& in);
  void update_title(Clock::time_point now);

  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Geometry geometry_;

  // What is on show, and what it was made from, to skip frames that did not change.
  FrameSource source_;
  std::array<uint8_t, kWidth * kHeight> frame_{};
  std::array<uint8_t, kWidth * kHeight> shown_{};
  uint32_t shown_lut_[16] = {};
  bool shown_any_ = false;
  // Without a GPU we draw straight into the window's own surface, scaled by our own code
  // and only where the frame changed: the window keeps the rest of what it showed.
  bool scale_ourselves_ = false;
  SDL_Surface* surface_ = nullptr;  // the window's; SDL owns it
  uint32_t surface_lut_[16] = {};   // shown_lut_ in the surface's pixel format
  sdl::ScaleMap scale_map_;
  bool dirty_ = true;  // exposed or resized: show again even if unchanged
  Clock::duration frame_interval_ = std::chrono::microseconds(16667);
  Clock::time_point next_present_{};

  int mouse_x_ = kWidth / 2, mouse_y_ = kHeight / 2;
  PressLatch buttons_;
  bool pointer_inside_ = false;      // the system pointer is over the window
  Uint16 key_mod_ = 0;               // of the last key event, for the text that follows it
  bool letter_from_key_down_ = false;  // its text is not a second key
  bool quit_ = false;

  // An idle wait sleeps on the display's socket. Whatever we send the display can pull its
  // events into the client's own queue, where the socket no longer shows them: pump first.
  int display_socket_ = -1;
  bool must_pump_ = true;
  Clock::time_point next_pump_{};
  sdl::IdlePace idle_;
  bool frame_held_back_ = false;  // present came before the next refresh

  // Host conveniences: what the program said of its state, and what the title shows.
  HostStatus status_;
  Display last_display_;
  std::string title_ = "TINTAVEL", message_;
  std::function<std::string(const std::string&)> dropped_;
  Clock::time_point message_until_{};
  sdl::PointerDevices devices_;
  std::vector<sdl::PointerAction> actions_;

  DayClock day_clock_;
  ToneGenerator tones_;
  SDL_AudioDeviceID audio_ = 0;
  int audio_rate_ = kSilentRate;
  SilentPlayer silent_{seconds(Clock::now().time_since_epoch())};

  struct sigaction old_int_ {}, old_term_{};
  bool signals_installed_ = false;
};

SdlBackend::~SdlBackend() {
  devices_.close();
  if (audio_) SDL_CloseAudioDevice(audio_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  sdl::stop_watching();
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
  // A touch is taken as itself; the mouse events SDL would make of it would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without a display to talk to, say so in one line rather than after SDL's probes.
  const char* no_display = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    if (error) *error = no_display;
    return false;
  }
  // Failures come back through SDL_GetError; the libraries' own warnings stay off the terminal.
  int started;
  {
    sdl::QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (started != 0) return fail("no display");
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
  sdl::watch_window(window_);
  SDL_SetWindowMinimumSize(window_, sdl::kUnitWidth / 2, sdl::kUnitHeight / 2);
  if (know_desktop && !options.fullscreen) fit_decorated_window(usable, options.scale);

  bool driver_chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (driver_chosen || may_have_gpu()) {
    sdl::QuietStderr quiet;  // a GL driver that does not load says why at length
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ && !driver_chosen && renders_in_software_gl(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // Or SDL would put the window's own surface on OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    scale_ourselves_ = surface && surface->format->BytesPerPixel == 4;
    if (!scale_ourselves_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!scale_ourselves_ && !renderer_) return fail("cannot draw in the window");
  }
  update_geometry();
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
  pointer_inside_ = SDL_GetMouseFocus() == window_;
  if (pointer_inside_) {
    int wx, wy;
    SDL_GetMouseState(&wx, &wy);
    set_mouse(wx, wy);
  }
  draw({});

  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &old_int_);
  sigaction(SIGTERM, &sa, &old_term_);
  signals_installed_ = true;

  if (!options.mute) open_audio();
  devices_.set_keyboard_pointer(options.keyboard_pointer);
  devices_.open();
  dropped_ = options.dropped;
  SDL_EventState(SDL_DROPFILE, dropped_ ? SDL_ENABLE : SDL_DISABLE);
  return true;
}

// The title bar is known only once the window manager has taken the window; with it the
// chosen size may no longer fit, or the window may hang off the desktop. Thin side
// borders may go off the edge: a 1280x960 window on a 1280-wide screen is what one wants.
void SdlBackend::fit_decorated_window(const SDL_Rect& usable, int asked_scale) {
  SDL_PumpEvents();
  int top = 0, left = 0, bottom = 0, right = 0;
  // Without a window manager there are no decorations.
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (asked_scale <= 0) {
    int scale = sdl::default_scale(usable.w, usable.h, 0, top + bottom);
    if (scale * sdl::kUnitWidth < w) {
      w = scale * sdl::kUnitWidth;
      h = scale * sdl::kUnitHeight;
      SDL_SetWindowSize(window_, w, h);
    }
  } else {
    sdl::Size fit = sdl::clamp_window(w, h, usable.w, usable.h, top + bottom);
    if (fit.w != w || fit.h != h) {
      w = fit.w;
      h = fit.h;
      SDL_SetWindowSize(window_, w, h);
      std::fprintf(stderr, "tintavel: --scale %d is larger than the desktop; the window is %dx%d\n",
                   asked_scale, w, h);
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
  shown_any_ = false;
  source_.forget();
  if (scale_ourselves_) return true;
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
  SDL_AudioDeviceID dev = 0;
  SDL_AudioSpec have{};
  {
    // The drivers that find no device say so at length; one line of ours says it below.
    sdl::QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      // The dummy driver sounds nothing and keeps time only roughly; the wall clock does
      // better. It is only ever there on request, so nothing needs saying.
      const char* driver = SDL_GetCurrentAudioDriver();
      if (driver && std::strcmp(driver, "dummy") == 0) return;
      SDL_AudioSpec want{};
      want.freq = kSilentRate;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = audio_callback;
      want.userdata = this;
      dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
  }
  if (!dev) {
    std::fputs("tintavel: no sound device: tunes play in silence\n", stderr);
    return;
  }
  audio_rate_ = have.freq;
  audio_ = dev;
  SDL_PauseAudioDevice(audio_, 0);
}

// A device that goes away stops calling back; a tune waiting on it would never end.
void SdlBackend::lose_audio() {
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  silent_.take_over(seconds(Clock::now().time_since_epoch()));
}

void SdlBackend::poll(Input& in, bool caps_lock, int idle_wait_ms) {
  bool got = false;
  if (display_socket_ < 0) {
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, quit_requested() || buttons_.holding() ? 0 : wait_ms(idle_wait_ms))) {
      got = true;
      do handle(ev, in, caps_lock);
      while (SDL_PollEvent(&ev));
    }
  } else {
    // A full pump costs a dozen system calls; an idle wait on the socket costs one.
    got = (must_pump_ || Clock::now() >= next_pump_) && drain_events(in, caps_lock);
    if (!got && !quit_requested() && !buttons_.holding()) {
      double wait = idle_wait(idle_wait_ms);
      if (wait > 0 && display_ready(wait)) got = drain_events(in, caps_lock);
    }
  }
  if (got) idle_.owed = 0;
  Clock::time_point now = Clock::now();
  actions_.clear();
  // From where the program shows the pointer, which it keeps within its limits.
  const PointerOverlay& shown = last_display_.pointer;
  devices_.step(now, shown.visible ? shown.x : mouse_x_, shown.visible ? shown.y : mouse_y_, actions_);
  apply(actions_, in);
  // Gamepads are read by pumping, and a held direction moves on every poll: poll at an
  // animation's pace while it does.
  if (devices_.moving()) {
    must_pump_ = true;
    idle_.last_change = seconds(now.time_since_epoch());
  }
  update_title(now);
  silent_.advance(tones_, seconds(Clock::now().time_since_epoch()), audio_ != 0);
  in.mouse_x = mouse_x_;
  in.mouse_y = mouse_y_;
  in.buttons = buttons_.read(seconds(Clock::now().time_since_epoch()));
}

// Seconds to wait for input now: see idle_pace.h.
double SdlBackend::idle_wait(int idle_wait_ms) {
  constexpr double kTick = 65536.0 / 1193180.0;
  double day = day_clock_.now();
  double tick = std::floor(day / kTick);
  double next_tick = std::min((tick + 1) * kTick, 86400.0);
  sdl::IdleMoment m;
  m.now = seconds(Clock::now().time_since_epoch());
  m.tick = static_cast<long>(tick);
  m.next_tick = m.now + (next_tick - day);
  m.short_wait = idle_wait_ms / 1000.0;
  m.frame = seconds(frame_interval_);
  m.sound = !tones_.idle();
  if (frame_held_back_) m.frame_due = seconds(next_present_.time_since_epoch());
  return sdl::idle_sleep(idle_, m);
}

int SdlBackend::wait_ms(int idle_wait_ms) {
  return static_cast<int>(std::ceil(idle_wait(idle_wait_ms) * 1000.0));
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

bool SdlBackend::display_ready(double wait) {
  pollfd p{display_socket_, POLLIN, 0};
  timespec t{static_cast<time_t>(wait), static_cast<long>((wait - std::floor(wait)) * 1e9)};
  int r = ::ppoll(&p, 1, &t, nullptr);
  return r != 0;  // an error or a signal: pump and see
}

void SdlBackend::handle(const SDL_Event& ev, Input& in, bool caps_lock) {
  actions_.clear();
  if (devices_.handle(ev, geometry_, actions_)) {
    apply(actions_, in);
    return;
  }
  switch (ev.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handle_window_event(ev.window);
      break;
    case SDL_KEYDOWN: {
      key_mod_ = ev.key.keysym.mod;
      if (HostKey h = platform::host_key(sdl::key_press(ev.key.keysym)); h != HostKey::None) {
        host_key(h, ev.key.repeat, in);
        break;
      }
      std::string text = sdl::key_down_text(ev.key.keysym, caps_lock);
      letter_from_key_down_ = text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
      if (!text.empty()) in.keys.push_back(std::move(text));
      break;
    }
    case SDL_KEYUP:
      key_mod_ = ev.key.keysym.mod;
      break;
    case SDL_TEXTINPUT:
      sdl::text_input_keys(ev.text.text, key_mod_, caps_lock, letter_from_key_down_, in.keys);
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch itself came first
      set_mouse(ev.motion.x, ev.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;
      set_mouse(ev.button.x, ev.button.y);
      press(ev.button.button, ev.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (!ev.adevice.iscapture && audio_ && ev.adevice.which == audio_) lose_audio();
      break;
    case SDL_DROPFILE:
      if (dropped_ && ev.drop.file) {
        message_ = dropped_(ev.drop.file);
        message_until_ = Clock::now() + kMessageTime;
        update_title(Clock::now());
      }
      SDL_free(ev.drop.file);
      break;
    case SDL_RENDER_TARGETS_RESET:
      shown_any_ = false;
      source_.forget();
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
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
      pointer_inside_ = ev.event == SDL_WINDOWEVENT_ENTER;
      next_present_ = {};
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A release that happens elsewhere never reaches us.
      buttons_.release_all(seconds(Clock::now().time_since_epoch()));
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
  buttons_.press(bit, down, seconds(Clock::now().time_since_epoch()));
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
  if (scale_ourselves_) {
    // A new size makes a new surface; the old one is gone.
    surface_ = SDL_GetWindowSurface(window_);
    ow = surface_ ? surface_->w : w;
    oh = surface_ ? surface_->h : h;
  } else if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
    ow = w;
    oh = h;
  }
  geometry_ = sdl::make_geometry(w, h, ow, oh);
  const sdl::Rect& f = geometry_.frame;
  if (scale_ourselves_ && (scale_map_.w != f.w || scale_map_.h != f.h)) scale_map_ = sdl::make_scale_map(f.w, f.h);
  dirty_ = true;
}

void SdlBackend::toggle_fullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  update_geometry();
  dirty_ = true;
  must_pump_ = true;
}

void SdlBackend::present(const Display& shown) {
  last_display_ = shown;
  Clock::time_point now = Clock::now();
  // Beside the desktop's own arrow a pail left at the edge would be a second pointer. The
  // services' position and count stay as they are.
  Display d = shown;
  if (!pointer_inside_) d.pointer.visible = false;
  if (now < next_present_) {
    // A waiting loop is about to sleep to the next tick: only a frame that has something
    // new is worth waking early for. An animation has, and is not asked.
    bool still = seconds(now.time_since_epoch()) - idle_.last_change >= sdl::kStillSeconds;
    frame_held_back_ = !still || !source_.same(d);
    return;
  }
  frame_held_back_ = false;
  next_present_ = now + frame_interval_;

  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | ega_rgb(d.palette[i] & 63);
  // Most calls find nothing new: compare what the frame is made of before composing it.
  sdl::Rect changed;
  if (!source_.same(d)) {
    idle_.last_change = seconds(now.time_since_epoch());
    source_.keep(d);
    compose_indexed(d, frame_.data());
    changed = shown_any_ ? sdl::changed_rect(shown_.data(), shown_lut_, frame_.data(), lut)
                         : sdl::Rect{0, 0, kWidth, kHeight};
  }
  if (changed.w == 0 && !dirty_) return;
  draw(changed.w > 0 ? upload(lut, changed) : sdl::Rect{});
}

// Puts the changed part of the frame into the texture, or the window's surface; returns
// the part of it that changed.
sdl::Rect SdlBackend::upload(const uint32_t* lut, const sdl::Rect& changed) {
  shown_ = frame_;  // outside `changed` the new colour numbers show as the old ones did
  std::memcpy(shown_lut_, lut, sizeof shown_lut_);
  shown_any_ = true;
  if (scale_ourselves_) {
    if (!surface_) return {};
    for (int i = 0; i < 16; ++i)
      surface_lut_[i] = SDL_MapRGB(surface_->format, (lut[i] >> 16) & 255, (lut[i] >> 8) & 255, lut[i] & 255);
    sdl::Rect part = sdl::scaled_rect(scale_map_, changed);
    scale_to_surface(part);
    return part;
  }
  if (!texture_) return {};
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
  if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return {};
  for (int y = 0; y < changed.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* src = frame_.data() + (changed.y + y) * kWidth + changed.x;
    for (int x = 0; x < changed.w; ++x) row[x] = lut[src[x] & 15];
  }
  SDL_UnlockTexture(texture_);
  return changed;
}

// `part` is in the frame's output pixels.
void SdlBackend::scale_to_surface(const sdl::Rect& part) {
  if (part.w <= 0 || part.h <= 0 || (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0)) return;
  const sdl::Rect& f = geometry_.frame;
  auto* pixels = static_cast<uint8_t*>(surface_->pixels) + (f.y + part.y) * surface_->pitch + (f.x + part.x) * 4;
  sdl::scale_into(scale_map_, shown_.data(), surface_lut_, part, reinterpret_cast<uint32_t*>(pixels),
                  surface_->pitch / 4);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlBackend::draw(const sdl::Rect& updated) {
  const sdl::Rect& f = geometry_.frame;
  if (scale_ourselves_) {
    if (!surface_) surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return;
    if (dirty_ || !shown_any_) {
      SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
      if (shown_any_) scale_to_surface({0, 0, f.w, f.h});
      SDL_UpdateWindowSurface(window_);
    } else if (updated.w > 0) {
      SDL_Rect rect{f.x + updated.x, f.y + updated.y, updated.w, updated.h};
      SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_ && shown_any_) {
      SDL_Rect dst{f.x, f.y, f.w, f.h};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
  }
  dirty_ = false;
  must_pump_ = true;
}

void SdlBackend::set_host_status(const HostStatus& s) {
  status_ = s;
  devices_.set_keys_free(s.keys_free);
  update_title(Clock::now());
}

void SdlBackend::host_key(HostKey key, bool repeat, Input& in) {
  switch (key) {
    case HostKey::Undo: in.commands.push_back(HostCommand::Undo); break;
    case HostKey::Redo: in.commands.push_back(HostCommand::Redo); break;
    case HostKey::FullScreen:
      if (!repeat) toggle_fullscreen();
      break;
    case HostKey::Save: {
      if (repeat || status_.picture.empty()) break;
      message_ = save_picture(last_display_, status_).message;
      message_until_ = Clock::now() + kMessageTime;
      break;
    }
    case HostKey::None: break;
  }
}

void SdlBackend::apply(const std::vector<sdl::PointerAction>& actions, Input& in) {
  // A touch, a gamepad or the arrow keys steer our own pointer, wherever the desktop's is.
  if (!actions.empty()) pointer_inside_ = true;
  apply_pointer_actions(actions, *this, buttons_, seconds(Clock::now().time_since_epoch()), in.keys);
}

// The program's name, then what Ctrl+S just did or else what the program waits for. Plain
// ASCII: outside a UTF-8 locale SDL cannot set an X title that holds anything else.
void SdlBackend::update_title(Clock::time_point now) {
  if (!message_.empty() && now >= message_until_) message_.clear();
  const std::string& extra = message_.empty() ? status_.hint : message_;
  std::string title = extra.empty() ? "TINTAVEL" : "TINTAVEL - " + extra;
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title_.c_str());
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const SdlOptions& options, std::string* error) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->open(options, error)) return nullptr;
  return backend;
}

}  // namespace platform
