#include "platform/sdl/audio_out.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/sdl/quiet_stderr.h"
#include "platform/tone_generator.h"

namespace platform::sdl {

void AudioOut::callback(void* self, Uint8* stream, int len) {
  auto* a = static_cast<AudioOut*>(self);
  a->tones_->render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / sizeof(int16_t), a->rate_);
}

void AudioOut::open(ToneGenerator& tones) {
  tones_ = &tones;
  SDL_AudioDeviceID dev = 0;
  SDL_AudioSpec have{};
  {
    // The drivers that find no device say so at length; one line of ours says it below.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      // The dummy driver sounds nothing and keeps time only roughly; the wall clock does
      // better. It is only ever there on request, so nothing needs saying.
      const char* driver = SDL_GetCurrentAudioDriver();
      if (driver && std::strcmp(driver, "dummy") == 0) return;
      SDL_AudioSpec want{};
      want.freq = rate_;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = callback;
      want.userdata = this;
      dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
  }
  if (!dev) {
    std::fputs("tintavel: no sound device: tunes play in silence\n", stderr);
    return;
  }
  rate_ = have.freq;
  device_ = dev;
  SDL_PauseAudioDevice(device_, 0);
}

void AudioOut::close() {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

// A device that goes away stops calling back; a tune waiting on it would never end.
bool AudioOut::lost(const SDL_AudioDeviceEvent& ev) {
  if (ev.iscapture || !device_ || ev.which != device_) return false;
  close();
  return true;
}

}  // namespace platform::sdl
