/*
 * Sends every line through WriteLine, which either stores it in a list held for the calling thread
 * or passes it to the console and the sink. The switches and the sink are shared by the process,
 * while holding is set per thread. Printable is separate: callers apply it themselves to text from
 * outside before logging it.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace wd {
namespace {
struct LogState {
  bool enabled = true;
  bool echo = true;
  Log::Sink sink;
};
LogState& State() {
  static LogState state;
  return state;
}

// Null means lines are not held. The vector belongs to the caller and must stay alive until
// holding is ended with a null pointer.
thread_local std::vector<Log::Line>* tHeld = nullptr;

// The length of the UTF-8 sequence starting at `text[at]` and its code point, or
// 0 when the bytes there are not one well-formed sequence.
std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // The lead byte gives the length and the top bits of the code; `min` is the smallest code that
  // needs that length. For example, 0xc3 0xa9 starts with 0x03 and ends as (3 << 6) | 0x29 = 0xe9.
  if ((lead & 0xe0) == 0xc0) length = 2, code = lead & 0x1f, min = 0x80;
  else if ((lead & 0xf0) == 0xe0) length = 3, code = lead & 0x0f, min = 0x800;
  else if ((lead & 0xf8) == 0xf0) length = 4, code = lead & 0x07, min = 0x10000;
  else return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3f);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // Overlong forms are rejected as well: 0xc0 0x80 decodes to 0, which is below the minimum of
  // 0x80 for two bytes.
  return code < min || code > 0x10ffff || surrogate ? 0 : length;
}

bool TurnsTextDirection(char32_t code) {
  return code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
         (code >= 0x2066 && code <= 0x2069);
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char escaped[12];
  std::snprintf(escaped, sizeof escaped, format, value);
  out += escaped;
}

void WriteLine(LogLevel level, std::string_view line) {
  // Held lines skip the enabled check, the echo and the sink; these apply when the line is later
  // passed to Write on a thread that holds nothing.
  if (tHeld) {
    tHeld->push_back({level, std::string(line)});
    return;
  }
  LogState& s = State();
  if (!s.enabled) return;
  if (s.echo) {
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (s.sink) s.sink(level, line);
}
}  // namespace

void Log::Info(std::string_view line) { WriteLine(LogLevel::Info, line); }
void Log::Error(std::string_view line) { WriteLine(LogLevel::Error, line); }
std::string Log::Printable(std::string_view outside) {
  std::string shown;
  shown.reserve(outside.size());
  for (std::size_t at = 0; at < outside.size();) {
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(outside, at, code);
    if (length == 0) {
      // Only one byte is consumed, so a valid character right after a broken one is still found.
      AppendEscape(shown, "\\x%02x", static_cast<unsigned char>(outside[at]));
      ++at;
      continue;
    }
    if (code < 0x20 || (code >= 0x7f && code < 0xa0)) AppendEscape(shown, "\\x%02x", static_cast<unsigned>(code));
    else if (TurnsTextDirection(code)) AppendEscape(shown, "\\u%04x", static_cast<unsigned>(code));
    else shown.append(outside.substr(at, length));
    at += length;
  }
  return shown;
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::HoldLinesOfThisThread(std::vector<Line>* lines) { tHeld = lines; }
void Log::Write(const Line& line) { WriteLine(line.level, line.text); }

// The previous sink is handed back so that a caller can put it back later.
Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

}  // namespace wd
