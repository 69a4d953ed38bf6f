/*
 * Plays a parsed script as a chain of coroutines resumed by a frame loop. Begin parses the text,
 * settles the command names and creates a suspended Play task; StepFrame resumes whatever handle
 * sits in waiting_, which is how the loop and the script hand control to each other. Play starts
 * the app and gives the commands to Dispatch, whose handlers await RunFrames to park in waiting_
 * until RunFrame has advanced the engine. A null engine_ means the app has quit, so code that
 * awaited frames must check for it before touching the world.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/script/ScriptAdCommands.h"
#include "engine/script/ScriptControlCommands.h"
#include "engine/script/ScriptExpectCommands.h"
#include "engine/script/ScriptInputCommands.h"
#include "engine/script/ScriptLog.h"
#include "engine/script/ScriptParser.h"

namespace wd {
namespace {

bool IsLogExpectation(const ScriptCommand& command) {
  const std::string name = command.name();
  return name == "expect log" || name == "expect nolog";
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptOptions options) : options_(std::move(options)) {
  options_.engine.headless = true;
  // Registering a name again replaces its handler, so a later group, or a caller after
  // construction, overrides an earlier command.
  ScriptControlCommands::Register(*this);
  ScriptInputCommands::Register(*this);
  ScriptExpectCommands::Register(*this);
  ScriptAdCommands::Register(*this);
}

// Defined here because the header only forward-declares ScriptLog, and destroying log_ needs the
// complete type.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::AddCommand(const std::string& name, FrameHandler handler) { handlers_[name] = std::move(handler); }

void ScriptRunner::AddCommand(const std::string& name, Handler handler) {
  // The coroutine reads the captured handler through this closure, which lives in handlers_, so
  // the entry must not be replaced while its command runs.
  handlers_[name] = [handler = std::move(handler)](ScriptRunner& r, const ScriptCommand& c) -> ScriptTask<Step> {
    co_return handler(r, c);
  };
}

std::ostream& ScriptRunner::report() const { return options_.report ? *options_.report : std::cerr; }

int ScriptRunner::RunFile(const std::string& path) {
  // When Begin fails, result_ already holds kScriptError and no frame is run.
  if (BeginFile(path))
    while (StepFrame()) {
    }
  return result_;
}

int ScriptRunner::Run(std::string_view text, const std::string& scriptName) {
  if (Begin(text, scriptName))
    while (StepFrame()) {
    }
  return result_;
}

bool ScriptRunner::BeginFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    scriptName_ = path;
    Report(path + ": error: cannot read the script");
    result_ = kScriptError;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Begin(text.str(), path);
}

bool ScriptRunner::Begin(std::string_view text, const std::string& scriptName) {
  scriptName_ = scriptName;
  message_.clear();
  quitLine_ = currentLine_ = 0;
  frames_ = 0;
  result_ = kPassed;
  commands_.clear();
  if (!Prepare(text, commands_)) {
    result_ = kScriptError;
    return false;
  }
  // The log must exist before Play runs, since StartApp and Dispatch both use it.
  log_ = std::make_unique<ScriptLog>();
  play_ = Play();
  // Play suspends at its start, so the app is not launched here but in the first StepFrame.
  waiting_ = play_.handle();
  return true;
}

bool ScriptRunner::StepFrame(const FrameDrawer& draw) {
  if (!waiting_) return false;
  // waiting_ is emptied before resuming, so a handle found there afterwards means the script wants
  // another frame, and an empty one means Play has returned.
  std::exchange(waiting_, {}).resume();
  if (waiting_) {
    RunFrame(draw);
    return true;
  }
  Finish(play_.Result());
  return false;
}

void ScriptRunner::Finish(int result) {
  // The app quits while log_ is still the sink, so lines logged during its shutdown pass through
  // it before it goes.
  play_ = {};
  QuitApp();
  log_.reset();
  result_ = result;
  if (result == kPassed) report() << PassedLine() << "\n";
}

std::string ScriptRunner::PassedLine() const {
  return scriptName_ + ": passed (" + std::to_string(frames_) + " frames)";
}

void ScriptRunner::Report(std::string line) {
  message_ = std::move(line);
  report() << message_ << "\n";
}

bool ScriptRunner::Prepare(std::string_view text, std::vector<ScriptCommand>& commands) {
  ScriptParser::Problem problem;
  if (!ScriptParser::Parse(text, commands, problem)) {
    Report(scriptName_ + ":" + std::to_string(problem.line) + ": error: " + problem.message);
    return false;
  }
  // Every name is checked before anything runs, so a typo late in a long script fails at once.
  for (ScriptCommand& command : commands) {
    if (!ResolveName(command)) {
      Error(command, UnknownCommand(command));
      return false;
    }
  }
  return true;
}

ScriptTask<int> ScriptRunner::Play() {
  std::string error;
  if (!StartApp(&error)) {
    Report(scriptName_ + ": error: " + error);
    co_return kScriptError;
  }
  for (const ScriptCommand& command : commands_) {
    switch (co_await Dispatch(command)) {
      case Step::Next:
        break;
      case Step::Stop:
        co_return kPassed;
      case Step::Failed:
        co_return kFailed;
      case Step::Error:
        co_return kScriptError;
    }
  }
  co_return kPassed;
}

ScriptTask<ScriptRunner::Step> ScriptRunner::Dispatch(const ScriptCommand& command) {
  // Set before the handler runs, because RunFrame and StartApp copy it to quitLine_ when the app
  // goes away during this command.
  currentLine_ = command.line();
  if (!IsLogExpectation(command)) log_->EndGroup();
  if (!engine_ && command.name() != "restart")
    co_return Error(command,
                    "the app has quit (during line " + std::to_string(quitLine_) + "); only \"restart\" may follow");
  // The lookup cannot miss, because Prepare refuses a script with an unregistered name.
  co_return co_await handlers_.find(command.name())->second(*this, command);
}

// Tries two words before one, so "ad reward" wins over a command named "ad" whose first argument
// is "reward". The word count is stored in the command, so that name() later gives the key used
// here.
bool ScriptRunner::ResolveName(ScriptCommand& command) const {
  const std::vector<ScriptToken>& words = command.words();
  if (words.size() > 1 && handlers_.contains(words[0].text + " " + words[1].text)) {
    command.SetNameWords(2);
    return true;
  }
  command.SetNameWords(1);
  return handlers_.contains(words[0].text);
}

// Lists the registered two-word names that share the first word. With just "ad reward" under "ad",
// the line "ad rewrd" gives: unknown command "ad rewrd" (known: ad reward). With no such names,
// the first word alone is quoted.
std::string ScriptRunner::UnknownCommand(const ScriptCommand& command) const {
  const std::string& first = command.words()[0].text;
  std::string known;
  for (const auto& [name, handler] : handlers_)
    if (name.rfind(first + " ", 0) == 0) known += (known.empty() ? "" : ", ") + name;
  const std::string written =
      command.words().size() > 1 && !known.empty() ? first + " " + command.words()[1].text : first;
  return "unknown command \"" + written + "\"" + (known.empty() ? "" : " (known: " + known + ")");
}

ScriptTask<bool> ScriptRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Checked before each wait because RunFrame uses engine_ without a test. A quit in the last
    // frame ends the loop instead, and the final return reports it; a count of 0 returns at once
    // without suspending.
    if (!engine_) co_return false;
    co_await NextFrame{*this};
  }
  co_return engine_ != nullptr;
}

void ScriptRunner::RunFrame(const FrameDrawer& draw) {
  engine_->Frame(kFrameTime);
  if (draw) draw(engine_->world());
  engine_->EndFrame();
  ++frames_;
  // The quit is acted on after EndFrame, so the frame that asked for it is completed and counted.
  // The script learns of it at its next resumption, when RunFrames gives false.
  if (engine_->quitRequested()) {
    quitLine_ = currentLine_;
    QuitApp();
  }
}

int ScriptRunner::FramesFor(double seconds) {
  const double frames = std::round(seconds / kFrameTime);
  // Capped as a double before the cast, since converting a value beyond int's range is undefined.
  // For example, 0.5 s gives 30 frames, 0.01 s is 0.6 of a frame and gives 1, and 0.005 s gives 0.
  return frames <= 0 ? 0 : static_cast<int>(std::min(frames, static_cast<double>(std::numeric_limits<int>::max())));
}

std::optional<double> ScriptRunner::Seconds(const ScriptCommand& command, std::size_t i, const std::string& usage,
                                            Step& step) {
  const std::optional<double> seconds = command.Number(i);
  if (!seconds || *seconds < 0) {
    step = Usage(command, usage);
    return std::nullopt;
  }
  if (*seconds > kMaxSeconds) {
    step = Error(command, command.arg(i).text + " s is longer than a script time may be (at most " +
                              std::to_string(static_cast<long>(kMaxSeconds)) + " s)");
    return std::nullopt;
  }
  return seconds;
}

void ScriptRunner::QuitApp() { engine_.reset(); }

bool ScriptRunner::StartApp(std::string* error) {
  // The old app must be gone before the new one is built on the same options.
  QuitApp();
  quitLine_ = 0;
  engine_ = std::make_unique<Engine>(options_.engine);
  if (engine_->Start()) return true;
  engine_.reset();
  quitLine_ = currentLine_;
  // The newest line in the log window serves as the reason; the fixed text stands in when the
  // window is empty.
  const std::vector<std::string> last = log_->WindowTail(1);
  if (error) *error = "the app did not start: " + (last.empty() ? "its first scene did not load" : last.back());
  return false;
}

std::string ScriptRunner::Where(const ScriptCommand& command) const {
  return scriptName_ + ":" + std::to_string(command.line()) + ": ";
}

ScriptRunner::Step ScriptRunner::Fail(const ScriptCommand& command, const std::string& expected,
                                      const std::string& found) {
  Report(Where(command) + "expected " + expected + ", found " + found);
  return Step::Failed;
}

ScriptRunner::Step ScriptRunner::Error(const ScriptCommand& command, const std::string& message) {
  Report(Where(command) + "error: " + message);
  return Step::Error;
}

ScriptRunner::Step ScriptRunner::Usage(const ScriptCommand& command, const std::string& usage) {
  return Error(command, "usage: " + usage);
}

void ScriptRunner::Note(const ScriptCommand& command, const std::string& message) {
  // Written straight to the report, not through Report, so message_ stays reserved for the line
  // that ended the run.
  report() << Where(command) << "note: " << message << "\n";
}

}  // namespace wd
