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
void Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  if (!s.enabled) return;
  if (s.echo) {
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (s.sink) s.sink(level, line);
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetEcho(bool echo) { State().echo = echo; }
Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

}  // namespace wd
