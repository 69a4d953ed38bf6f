#pragma once
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/script/ScriptCommand.h"

namespace wd {

class FrameCapture;
class ScriptLog;
class World;

struct ScriptOptions {
  EngineOptions engine;               // each run of the app gets these (headless is forced on)
  std::string screenshotDir = "out";  // where "screenshot NAME" writes NAME.png
  FrameCapture* capture = nullptr;    // null: screenshots are skipped with a note
  std::ostream* report = nullptr;     // failures, errors and notes; null: standard error
};

// Plays a script (see docs/scripts.md) against the app, headless and
// deterministic: every frame advances 1/60 s, fixed steps are 0.02 s, random
// numbers come from the options' seed. The runner starts the app (an Engine),
// runs the commands one by one and ends the app when the script ends.
//
// Run() returns kPassed when every expectation held, kFailed at the first failed
// expectation ("name.wds:LINE: expected ..., found ..."), kScriptError for a
// script that cannot run (unknown command, bad arguments or path, clicking a
// missing or inactive node, a first scene that does not load).
//
// Commands are handlers registered by name; later code adds its own with
// AddCommand (one word, or two such as "ad reward") without editing the runner.
// A handler uses the helpers below to step frames and report.
class ScriptRunner {
 public:
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;
  static constexpr int kScriptError = 2;
  static constexpr double kFrameTime = 1.0 / 60;
  // The longest time a script may name: its frames still fit an int (about 414 days).
  static constexpr double kMaxSeconds = std::numeric_limits<int>::max() * kFrameTime;

  // What a command tells the runner: go on, end the script (passed), or what
  // Fail() and Error() return.
  enum class Step { Next, Stop, Failed, Error };
  using Handler = std::function<Step(ScriptRunner& runner, const ScriptCommand& command)>;

  explicit ScriptRunner(ScriptOptions options);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Adds a command, or replaces the one of that name.
  void AddCommand(const std::string& name, Handler handler);

  int RunFile(const std::string& path);
  // `scriptName` names the script in messages.
  int Run(std::string_view text, const std::string& scriptName);
  // The failure or error line that ended the last run; empty when it passed.
  const std::string& message() const { return message_; }

  // --- for command handlers ---
  // The running app; null once it has quit. A handler runs only while there is
  // one, but must not use world() after RunFrames() returned false.
  Engine* engine() { return engine_.get(); }
  World& world() { return engine_->world(); }
  const ScriptOptions& options() const { return options_; }
  ScriptLog& log() { return *log_; }
  // Runs frames; false when the app quit on the way (it has then ended).
  bool RunFrames(int count);
  // Whole frames of kFrameTime covering `seconds` (rounded to the nearest frame),
  // at most the int maximum.
  static int FramesFor(double seconds);
  // Argument i of the command as a time in seconds, from 0 to kMaxSeconds. Else
  // nullopt with `step` set: to the usage error when it is no such number, to an
  // error that names the limit when it is longer.
  std::optional<double> Seconds(const ScriptCommand& command, std::size_t i, const std::string& usage, Step& step);
  // Ends the app as the platform quits: the world goes, the store is committed.
  void QuitApp();
  // Quits and starts a new run of the app on the same data folder; false (with a
  // message for Error) when the first scene does not load.
  bool StartApp(std::string* error);

  Step Fail(const ScriptCommand& command, const std::string& expected, const std::string& found);
  Step Error(const ScriptCommand& command, const std::string& message);
  Step Usage(const ScriptCommand& command, const std::string& usage);
  // An informational line in the report; the run goes on.
  void Note(const ScriptCommand& command, const std::string& message);

 private:
  bool Prepare(std::string_view text, std::vector<ScriptCommand>& commands);
  int Play(const std::vector<ScriptCommand>& commands);
  bool ResolveName(ScriptCommand& command) const;
  Step Dispatch(const ScriptCommand& command);
  std::string UnknownCommand(const ScriptCommand& command) const;
  std::string Where(const ScriptCommand& command) const;
  std::ostream& report() const;
  // Prints a failure or error line and keeps it as message().
  void Report(std::string line);

  ScriptOptions options_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::unique_ptr<ScriptLog> log_;
  std::unique_ptr<Engine> engine_;
  std::string scriptName_;
  std::string message_;
  int quitLine_ = 0;  // the line during which the app quit, 0 while it runs
  int currentLine_ = 0;
  long frames_ = 0;
};

}  // namespace wd
