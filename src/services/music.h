#pragma once
// Music strings: notes, rests, tempo, octave and lengths, read into entries of the
// backend's note queue. The music state carries from one string to the next.

#include <string_view>
#include <vector>

#include "platform/tone_generator.h"

enum class Articulation { Normal, Legato, Staccato };
enum class MusicMode { Foreground, Background };

struct MusicState {
  int tempo = 120;   // quarter notes per minute, 32..255
  int octave = 4;    // 0..6
  int length = 4;    // default note length, 1..64
  Articulation articulation = Articulation::Normal;
  MusicMode mode = MusicMode::Foreground;
};

// Reads and plays a music string. In foreground mode it returns once the tones have
// been played (pumping the backend meanwhile); in background mode once they are queued.
// A malformed string throws "Illegal function call".
void play_music(std::string_view music);

// Reads a music string into the music state and returns the entries it queues, in order,
// without touching the device. The whole string is checked before anything is played.
std::vector<platform::ToneEntry> parse_music(std::string_view music);

const MusicState& music_state();
void reset_music();  // the state at program start
void stop_music();   // drops whatever is queued or playing
