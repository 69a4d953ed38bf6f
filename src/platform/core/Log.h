#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

enum class LogLevel { Info, Error };

// Plain and error logging. Lines go to stdout/stderr and to an optional sink
// (the script runner and tests capture lines through it). SetEnabled(false)
// silences both, as the game's "disable log" control asks.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line);
  static void Error(std::string_view line);

  // Text from outside the app (data files, servers, links) as it may be quoted in a
  // log line: control characters, bytes that are not UTF-8 and the marks that turn
  // the direction of the text are written as escapes (\x0a, \u202e), so that the
  // text can neither start a line of its own nor disguise the rest of the line.
  static std::string Printable(std::string_view outside);

  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Whether lines are also echoed to the terminal (tests turn this off).
  static void SetEcho(bool echo);
  // Returns the previous sink so that a scoped capture can restore it.
  static Sink SetSink(Sink sink);

  // Background work never writes to the log itself: its thread holds its lines,
  // and the main thread writes them later, in order, with Write.
  struct Line {
    LogLevel level;
    std::string text;
  };
  // From now on, lines logged by the calling thread are appended to `lines` instead
  // of written; null writes them again.
  static void HoldLinesOfThisThread(std::vector<Line>* lines);
  static void Write(const Line& line);
};

}  // namespace wd
