#pragma once
// The sound device the tone generator plays on. Without one, tunes play in silence on the
// wall clock (see SilentPlayer in tone_generator.h).
#include <SDL.h>

namespace platform {
class ToneGenerator;
}

namespace platform::sdl {

class AudioOut {
 public:
  AudioOut() = default;
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;
  ~AudioOut() { close(); }

  // Starts playing `tones` on the default device; says in one line when there is none.
  void open(ToneGenerator& tones);
  void close();
  // A device went away: true when it was ours, which is closed now.
  bool lost(const SDL_AudioDeviceEvent& ev);
  bool playing() const { return device_ != 0; }

 private:
  static void callback(void* self, Uint8* stream, int len);

  ToneGenerator* tones_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
};

}  // namespace platform::sdl
