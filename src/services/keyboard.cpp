/*
 * Queues typed keys first in, first out; read_key pumps the backend before looking, so a key that
 * has just arrived can be returned by the same call.
 */
#include "services/keyboard.h"

#include <deque>

#include "services/machine.h"

namespace {
std::deque<std::string>& buffer() {
  static std::deque<std::string> b;
  return b;
}
bool caps = false;
}  // namespace

void push_key(const std::string& key_text) {
  // An empty text is refused because read_key returns one to mean that no key waits.
  if (key_text.empty() || buffer().size() >= 15) return;
  buffer().push_back(key_text);
}

std::string read_key() {
  pump();
  if (buffer().empty()) return {};
  std::string k = buffer().front();
  buffer().pop_front();
  return k;
}

void flush_keyboard() { buffer().clear(); }
void set_caps_lock(bool on) { caps = on; }
bool caps_lock() { return caps; }
void reset_keyboard() {
  buffer().clear();
  caps = false;
}
