/*
 * Sends log lines to the console and to an optional sink, both governed by one shared state. A
 * thread can instead hold its lines in a list of its own and have them written later through
 * Log::Write.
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

// Borrowed from the caller, so the list must live until the hold is ended by passing null.
thread_local std::vector<Log::Line>* tHeld = nullptr;

void WriteLine(LogLevel level, std::string_view line) {
  // Held lines skip the enabled check; it applies when they are written after the hold ends.
  if (tHeld) {
    tHeld->push_back({level, std::string(line)});
    return;
  }
  LogState& s = State();
  if (!s.enabled) return;
  if (s.echo) {
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (s.sink) s.sink(level, line);
}
}  // namespace

void Log::Info(std::string_view line) { WriteLine(LogLevel::Info, line); }
void Log::Error(std::string_view line) { WriteLine(LogLevel::Error, line); }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::HoldLinesOfThisThread(std::vector<Line>* lines) { tHeld = lines; }
void Log::Write(const Line& line) { WriteLine(line.level, line.text); }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

}  // namespace wd
