#include "services/music.h"

#include <algorithm>

#include "services/errors.h"
#include "services/machine.h"

using platform::ToneEntry;

namespace {

MusicState state;

// Octave 6 in Hz; each octave below halves it, rounded with halves up.
constexpr int kTopOctave[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};

// Semitones of the letters A to G.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  // The next character that is not a blank or tab, upper case; 0 at the end.
  char peek() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    if (pos_ == s_.size()) return 0;
    unsigned char c = static_cast<unsigned char>(s_[pos_]);
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  // A NUL in the string is a character like any other, not its end.
  bool at_end() {
    peek();
    return pos_ == s_.size();
  }
  char take() {
    char c = peek();
    if (pos_ < s_.size()) ++pos_;
    return c;
  }
  bool take_if(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  bool at_digit() {
    char c = peek();
    return c >= '0' && c <= '9';
  }
  // Every range is small, so a long run of digits saturates instead of overflowing.
  int digits() {
    int v = 0;
    while (at_digit()) v = std::min(v * 10 + (take() - '0'), 100000);
    return v;
  }
  // A required number in [lo, hi]; a sign may precede it, and a negative one is out of range.
  int number(int lo, int hi) {
    bool negative = false;
    if (!take_if('+')) negative = take_if('-');
    if (!at_digit()) throw illegal_function_call();
    int v = digits();
    if (negative || v < lo || v > hi) throw illegal_function_call();
    return v;
  }
  int dots() {
    int n = 0;
    while (take_if('.')) ++n;
    return n;
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

// An optional note length after a note: absent or 0 means the default length.
int note_length(Reader& r) {
  if (!r.at_digit()) return state.length;
  int n = r.digits();
  if (n > 64) throw illegal_function_call();
  return n == 0 ? state.length : n;
}

int duration_units(int length, int dots) {
  int total = 96000 / (state.tempo * length);
  int add = total;
  for (int i = 0; i < dots && add > 0; ++i) {
    add /= 2;
    total += add;
  }
  if (total > 65535) throw illegal_function_call();
  return total;
}

ToneEntry entry(ToneEntry::Kind kind, int units, int divisor) {
  ToneEntry e;
  e.kind = kind;
  e.ticks = static_cast<uint16_t>(std::min(units + units / 2, 65535));
  e.divisor = static_cast<uint16_t>(divisor);
  return e;
}

void add_rest(std::vector<ToneEntry>& out, int length, int dots) {
  out.push_back(entry(ToneEntry::Kind::Rest, duration_units(length, dots), 18));
}

void add_note(std::vector<ToneEntry>& out, int octave, int semitone, int length, int dots) {
  int shift = 6 - octave;
  int hz = (kTopOctave[semitone] + ((1 << shift) >> 1)) >> shift;
  int total = duration_units(length, dots);
  int sound = total, gap = 0;
  switch (state.articulation) {
    case Articulation::Normal:
      sound = total * 7 / 8;
      gap = total / 8;
      break;
    case Articulation::Staccato:
      sound = total * 3 / 4;
      gap = total / 4;
      break;
    case Articulation::Legato:
      break;
  }
  out.push_back(entry(ToneEntry::Kind::Sound, std::max(sound, 1), 1193180 / hz));
  if (gap > 0) out.push_back(entry(ToneEntry::Kind::Gap, gap, 18));
}

void read_letter_note(Reader& r, std::vector<ToneEntry>& out, char letter) {
  int semitone = kLetterSemitone[letter - 'A'];
  if (r.take_if('#') || r.take_if('+')) {
    // Accidentals stay inside the octave.
    if (letter == 'B' || letter == 'E') throw illegal_function_call();
    ++semitone;
  } else if (r.take_if('-')) {
    if (letter == 'C' || letter == 'F') throw illegal_function_call();
    --semitone;
  }
  int length = note_length(r);
  int dots = r.dots();
  r.take_if(';');
  add_note(out, state.octave, semitone, length, dots);
}

// N n [; length] [dots]: the note's own octave, the current one untouched.
void read_numbered_note(Reader& r, std::vector<ToneEntry>& out) {
  int n = r.number(0, 84);
  int length = state.length;
  bool semicolon = r.take_if(';');
  if (semicolon && r.at_digit()) {
    length = note_length(r);
    semicolon = false;
  }
  int dots = r.dots();
  if (dots > 0) semicolon = false;
  if (!semicolon) r.take_if(';');
  if (n == 0)
    add_rest(out, length, dots);
  else
    add_note(out, (n - 1) / 12, (n - 1) % 12, length, dots);
}

void read_mode(Reader& r) {
  switch (r.take()) {
    case 'F': state.mode = MusicMode::Foreground; break;
    case 'B': state.mode = MusicMode::Background; break;
    case 'N': state.articulation = Articulation::Normal; break;
    case 'L': state.articulation = Articulation::Legato; break;
    case 'S': state.articulation = Articulation::Staccato; break;
    default: throw illegal_function_call();
  }
}

}  // namespace

std::vector<ToneEntry> parse_music(std::string_view music) {
  std::vector<ToneEntry> out;
  Reader r(music);
  while (!r.at_end()) {
    char c = r.take();
    switch (c) {
      case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G':
        read_letter_note(r, out, c);
        break;
      case 'N':
        read_numbered_note(r, out);
        break;
      case 'O':
        state.octave = r.number(0, 6);
        r.take_if(';');
        break;
      case '<':
        state.octave = std::max(state.octave - 1, 0);
        break;
      case '>':
        state.octave = std::min(state.octave + 1, 6);
        break;
      case 'L':
        state.length = r.number(1, 64);
        r.take_if(';');
        break;
      case 'T':
        state.tempo = r.number(32, 255);
        r.take_if(';');
        break;
      case 'P': {
        int n = r.number(0, 64);
        int dots = r.dots();
        r.take_if(';');
        if (n > 0) add_rest(out, n, dots);
        break;
      }
      case 'M':
        read_mode(r);
        break;
      default:
        // X and "=" name variables, which this program has none of.
        throw illegal_function_call();
    }
  }
  return out;
}

void play_music(std::string_view music) {
  if (music.empty()) return;
  std::vector<ToneEntry> entries = parse_music(music);
  platform::ToneGenerator& tones = backend().tones();
  for (const ToneEntry& e : entries) {
    // A full queue starts the player early and waits for it to take an entry.
    while (!tones.push(e)) {
      tones.start_output();
      pump();
    }
  }
  tones.start_output();
  if (state.mode == MusicMode::Foreground)
    while (!tones.foreground_done()) pump();
}

const MusicState& music_state() { return state; }

void reset_music() { state = MusicState{}; }

void stop_music() { backend().tones().stop(); }
