#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cmath>
#include <csignal>

#include <poll.h>

#include "platform/compose.h"
#include "platform/day_clock.h"
#include "platform/frame_source.h"
#include "platform/host_locks.h"
#include "platform/idle_pace.h"
#include "platform/picture_print.h"
#include "platform/picture_save.h"
#include "platform/press_latch.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/display_socket.h"
#include "platform/sdl/frame_fit.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/pointer_devices.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/window_canvas.h"
#include "platform/sdl/window_open.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_watch.h"
#include "platform/tone_generator.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using sdl::Geometry;

// SDL has work that does not come through the display's socket (an input method's answers,
// its own timers); let it run this often even when the display is quiet.
constexpr auto kPumpInterval = std::chrono::milliseconds(20);
// How long the title says what Ctrl+S did, or that an action is locked.
constexpr auto kMessageTime = std::chrono::seconds(4);

volatile std::sig_atomic_t g_stop_signal = 0;
void on_stop_signal(int) { g_stop_signal = 1; }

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
  void print(const PrintJob& job) override;

 private:
  bool drain_events(Input& in, bool caps_lock);
  bool display_ready(double wait);
  double idle_wait(int idle_wait_ms);
  int wait_ms(int idle_wait_ms);
  void handle(const SDL_Event& ev, Input& in, bool caps_lock);
  void key_down(const SDL_KeyboardEvent& key, Input& in, bool caps_lock);
  void handle_window_event(const SDL_WindowEvent& ev);
  void press(Uint8 sdl_button, bool down);
  void set_mouse(int wx, int wy) { sdl::window_to_screen(canvas_.geometry(), wx, wy, mouse_x_, mouse_y_); }
  void toggle_fullscreen();
  void install_stop_signals();
  void host_key(HostKey key, bool repeat, Input& in);
  void close_asked();
  void show_message(const std::string& text);
  void apply(const std::vector<sdl::PointerAction>& actions, Input& in);
  void update_title(Clock::time_point now);

  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  sdl::WindowCanvas canvas_;

  // What the frame on show was made from, to skip frames that did not change.
  FrameSource source_;
  std::array<uint8_t, kWidth * kHeight> frame_{};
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
  IdlePace idle_;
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
  sdl::AudioOut audio_;
  SilentPlayer silent_{seconds(Clock::now().time_since_epoch())};

  struct sigaction old_int_ {}, old_term_{};
  bool signals_installed_ = false;
};

SdlBackend::~SdlBackend() {
  devices_.close();
  audio_.close();
  canvas_.close();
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
  sdl_started_ = sdl::start_video(error);
  if (!sdl_started_) return false;
  window_ = sdl::open_window(options.fullscreen, options.scale);
  if (!window_) return fail("cannot open a window");
  sdl::watch_window(window_);
  sdl::set_window_icon(window_);
  // The desktop's own shortcuts (the system key, switching windows) come to a kiosk.
  if (locks().kiosk) SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
  if (const char* failed = canvas_.open(window_)) return fail(failed);

  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    frame_interval_ = std::chrono::microseconds(1000000 / std::clamp(mode.refresh_rate, 30, 144));

  // The program draws its own pointer into the frame.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  display_socket_ = sdl::display_socket(window_);
  canvas_.update_geometry();
  pointer_inside_ = SDL_GetMouseFocus() == window_;
  if (pointer_inside_) {
    int wx, wy;
    SDL_GetMouseState(&wx, &wy);
    set_mouse(wx, wy);
  }
  canvas_.show(nullptr, nullptr);

  install_stop_signals();
  if (!options.mute) audio_.open(tones_);
  devices_.set_keyboard_pointer(options.keyboard_pointer);
  devices_.open();
  dropped_ = options.dropped;
  SDL_EventState(SDL_DROPFILE, dropped_ ? SDL_ENABLE : SDL_DISABLE);
  return true;
}

void SdlBackend::install_stop_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &old_int_);
  sigaction(SIGTERM, &sa, &old_term_);
  signals_installed_ = true;
}

void SdlBackend::poll(Input& in, bool caps_lock, int idle_wait_ms) {
  bool got = false;
  if (display_socket_ < 0) {
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, quit_requested() ? 0 : wait_ms(idle_wait_ms))) {
      got = true;
      do handle(ev, in, caps_lock);
      while (SDL_PollEvent(&ev));
    }
  } else {
    // A full pump costs a dozen system calls; an idle wait on the socket costs one.
    got = (must_pump_ || Clock::now() >= next_pump_) && drain_events(in, caps_lock);
    if (!got && !quit_requested()) {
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
  silent_.advance(tones_, seconds(Clock::now().time_since_epoch()), audio_.playing());
  in.mouse_x = mouse_x_;
  in.mouse_y = mouse_y_;
  in.buttons = buttons_.read(seconds(Clock::now().time_since_epoch()));
  in.modifiers = sdl::key_modifiers(SDL_GetModState());
}

// Seconds to wait for input now: see idle_pace.h.
double SdlBackend::idle_wait(int idle_wait_ms) {
  constexpr double kTick = 65536.0 / 1193180.0;
  double day = day_clock_.now();
  double tick = std::floor(day / kTick);
  double next_tick = std::min((tick + 1) * kTick, 86400.0);
  IdleMoment m;
  m.now = seconds(Clock::now().time_since_epoch());
  m.tick = static_cast<long>(tick);
  m.next_tick = m.now + (next_tick - day);
  m.short_wait = idle_wait_ms / 1000.0;
  m.frame = seconds(frame_interval_);
  m.sound = !tones_.idle();
  if (frame_held_back_) m.frame_due = seconds(next_present_.time_since_epoch());
  m.release_due = buttons_.release_due();
  return idle_sleep(idle_, m);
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
  if (devices_.handle(ev, canvas_.geometry(), actions_)) {
    apply(actions_, in);
    return;
  }
  switch (ev.type) {
    case SDL_QUIT:
      close_asked();
      break;
    case SDL_WINDOWEVENT:
      handle_window_event(ev.window);
      break;
    case SDL_KEYDOWN:
      key_down(ev.key, in, caps_lock);
      break;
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
      if (audio_.lost(ev.adevice)) silent_.take_over(seconds(Clock::now().time_since_epoch()));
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
      canvas_.targets_reset();
      source_.forget();
      break;
    case SDL_RENDER_DEVICE_RESET:
      canvas_.device_reset();
      source_.forget();
      break;
    default:
      break;
  }
}

void SdlBackend::key_down(const SDL_KeyboardEvent& key, Input& in, bool caps_lock) {
  key_mod_ = key.keysym.mod;
  if (HostKey h = platform::host_key(sdl::key_press(key.keysym)); h != HostKey::None) {
    host_key(h, key.repeat, in);
    return;
  }
  std::string text = sdl::key_down_text(key.keysym, caps_lock);
  letter_from_key_down_ = text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
  if (!text.empty()) in.keys.push_back(std::move(text));
}

void SdlBackend::handle_window_event(const SDL_WindowEvent& ev) {
  switch (ev.event) {
    case SDL_WINDOWEVENT_CLOSE:
      close_asked();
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
      canvas_.update_geometry();
      // The system pointer stayed put while the picture moved under it: read its place
      // anew, or the drawn pointer would lie until the mouse moves.
      if (SDL_GetMouseFocus() == window_) {
        int wx, wy;
        SDL_GetMouseState(&wx, &wy);
        set_mouse(wx, wy);
      }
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
  sdl::screen_to_window(canvas_.geometry(), x, y, wx, wy);
  SDL_WarpMouseInWindow(window_, wx, wy);
  must_pump_ = true;
}

void SdlBackend::toggle_fullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  canvas_.update_geometry();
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
    bool still = seconds(now.time_since_epoch()) - idle_.last_change >= kStillSeconds;
    frame_held_back_ = !still || !source_.same(d);
    return;
  }
  frame_held_back_ = false;
  next_present_ = now + frame_interval_;

  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | ega_rgb(d.palette[i] & 63);
  bool changed = !source_.same(d);
  if (changed) {
    idle_.last_change = seconds(now.time_since_epoch());
    source_.keep(d);
    compose_indexed(d, frame_.data());
  }
  if (canvas_.show(changed ? frame_.data() : nullptr, lut)) must_pump_ = true;
}

void SdlBackend::set_host_status(const HostStatus& s) {
  if (s.notices != status_.notices && !s.notice.empty()) show_message(s.notice);
  status_ = s;
  devices_.set_keys_free(s.keys_free);
  update_title(Clock::now());
}

void SdlBackend::print(const PrintJob& job) {
  message_ = print_picture(job).message;
  message_until_ = Clock::now() + kMessageTime;
  update_title(Clock::now());
}

void SdlBackend::host_key(HostKey key, bool repeat, Input& in) {
  switch (key) {
    case HostKey::Undo: in.commands.push_back(HostCommand::Undo); break;
    case HostKey::Redo: in.commands.push_back(HostCommand::Redo); break;
    case HostKey::Print:
      if (!repeat) in.commands.push_back(HostCommand::Print);
      break;
    case HostKey::FullScreen:
      if (repeat) break;
      if (host_action_allowed(HostAction::FullScreen, 0))
        toggle_fullscreen();
      else
        show_message(locked_notice(HostAction::FullScreen));
      break;
    case HostKey::Save: {
      if (repeat || status_.picture.empty()) break;
      show_message(host_action_allowed(HostAction::Save, 0) ? save_picture(last_display_, status_).message
                                                            : locked_notice(HostAction::Save));
      break;
    }
    case HostKey::None: break;
  }
}

// The window manager's close, or the last window gone: a locked Quit keeps the program
// running unless Ctrl and Alt are held.
void SdlBackend::close_asked() {
  if (host_action_allowed(HostAction::Quit, sdl::key_modifiers(SDL_GetModState())))
    quit_ = true;
  else
    show_message(locked_notice(HostAction::Quit));
}

void SdlBackend::show_message(const std::string& text) {
  message_ = text;
  message_until_ = Clock::now() + kMessageTime;
  update_title(Clock::now());
}

void SdlBackend::apply(const std::vector<sdl::PointerAction>& actions, Input& in) {
  // A touch, a gamepad or the arrow keys steer our own pointer, wherever the desktop's is.
  if (!actions.empty()) pointer_inside_ = true;
  apply_pointer_actions(actions, *this, buttons_, seconds(Clock::now().time_since_epoch()), in.keys);
}

// The program's name, then what Ctrl+S or Ctrl+P just did or else what the program waits for. Plain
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
