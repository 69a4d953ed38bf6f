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
#include "engine/script/ScriptTask.h"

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
// The runner is driven by a frame loop: Begin() prepares a script, and each
// StepFrame() resumes it until it wants its next frame and runs that frame, so a
// script plays through a real frame loop (the browser's animation frames, where
// web answers arrive between frames) as well as headless. Run() is the headless
// loop: Begin, then StepFrame until the script ends.
//
// The result is kPassed when every expectation held, kFailed at the first failed
// expectation ("name.wds:LINE: expected ..., found ..."), kScriptError for a
// script that cannot run (unknown command, bad arguments or path, clicking a
// missing or inactive node, a first scene that does not load).
//
// Commands are handlers registered by name; later code adds its own with
// AddCommand (one word, or two such as "ad reward") without editing the runner.
// A handler that takes frames is a coroutine (a FrameHandler) that awaits
// RunFrames(); one that does not is a plain Handler.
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
  using FrameHandler = std::function<ScriptTask<Step>(ScriptRunner& runner, const ScriptCommand& command)>;
  // Called between a frame and its end, as a window draws its frame there.
  using FrameDrawer = std::function<void(World& world)>;

  explicit ScriptRunner(ScriptOptions options);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Adds a command, or replaces the one of that name.
  void AddCommand(const std::string& name, Handler handler);
  void AddCommand(const std::string& name, FrameHandler handler);

  // Plays a script to its end headless; returns its result.
  int RunFile(const std::string& path);
  // `scriptName` names the script in messages.
  int Run(std::string_view text, const std::string& scriptName);

  // Prepares a script for StepFrame(); false when it cannot run at all (result()
  // and message() say why).
  bool BeginFile(const std::string& path);
  bool Begin(std::string_view text, const std::string& scriptName);
  // Resumes the script until it wants its next frame, then runs that frame with
  // `draw` between the frame and its end; false once the script has ended (the
  // app has then quit, and result() holds the outcome).
  bool StepFrame(const FrameDrawer& draw = {});
  int result() const { return result_; }
  // Frames the last script ran.
  long frames() const { return frames_; }
  // The failure or error line that ended the last run; empty when it passed.
  const std::string& message() const { return message_; }
  // The line the runner prints when a script passes: "NAME: passed (N frames)".
  std::string PassedLine() const;

  // --- for command handlers ---
  // The running app; null once it has quit. A handler runs only while there is
  // one, but must not use world() after RunFrames() gave false.
  Engine* engine() { return engine_.get(); }
  World& world() { return engine_->world(); }
  const ScriptOptions& options() const { return options_; }
  ScriptLog& log() { return *log_; }
  // Lets `count` frames run; false when the app quit on the way (it has then ended).
  ScriptTask<bool> RunFrames(int count);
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
  // Suspends the task that awaits it until the next frame has run.
  struct NextFrame {
    ScriptRunner& runner;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { runner.waiting_ = waiting; }
    void await_resume() const noexcept {}
  };

  bool Prepare(std::string_view text, std::vector<ScriptCommand>& commands);
  ScriptTask<int> Play();
  void Finish(int result);
  void RunFrame(const FrameDrawer& draw);
  bool ResolveName(ScriptCommand& command) const;
  ScriptTask<Step> Dispatch(const ScriptCommand& command);
  std::string UnknownCommand(const ScriptCommand& command) const;
  std::string Where(const ScriptCommand& command) const;
  std::ostream& report() const;
  // Prints a failure or error line and keeps it as message().
  void Report(std::string line);

  ScriptOptions options_;
  std::map<std::string, FrameHandler, std::less<>> handlers_;
  std::vector<ScriptCommand> commands_;
  ScriptTask<int> play_;                // the script being played
  std::coroutine_handle<> waiting_;     // the task that waits for the next frame
  int result_ = kPassed;
  std::unique_ptr<ScriptLog> log_;
  std::unique_ptr<Engine> engine_;
  std::string scriptName_;
  std::string message_;
  int quitLine_ = 0;  // the line during which the app quit, 0 while it runs
  int currentLine_ = 0;
  long frames_ = 0;
};

}  // namespace wd
