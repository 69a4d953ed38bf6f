/*
 * Plays a script against a headless engine, one command after another, and reports the outcome as
 * a result code and a message. Run parses the text and checks the command names before the log is
 * captured and the engine starts; Dispatch then hands each command to the handler registered under
 * its name. Handlers advance time through RunFrames and answer with a Step that decides whether
 * the run goes on. An empty engine_ means the app is not running, and quitLine_ remembers the
 * script line during which it ended.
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
  // Set after the move, so a headless value chosen by the caller has no effect.
  options_.engine.headless = true;
  ScriptControlCommands::Register(*this);
  ScriptInputCommands::Register(*this);
  ScriptExpectCommands::Register(*this);
  ScriptAdCommands::Register(*this);
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::AddCommand(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

std::ostream& ScriptRunner::report() const { return options_.report ? *options_.report : std::cerr; }

int ScriptRunner::RunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    scriptName_ = path;
    Report(path + ": error: cannot read the script");
    return kScriptError;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Run(text.str(), path);
}

int ScriptRunner::Run(std::string_view text, const std::string& scriptName) {
  scriptName_ = scriptName;
  message_.clear();
  quitLine_ = currentLine_ = 0;
  frames_ = 0;
  std::vector<ScriptCommand> commands;
  if (!Prepare(text, commands)) return kScriptError;
  // The capture must exist before Play, since StartApp and Dispatch use log_, and it is released
  // after QuitApp so that lines logged during shutdown still reach it.
  log_ = std::make_unique<ScriptLog>();
  const int result = Play(commands);
  QuitApp();
  log_.reset();
  if (result == kPassed) report() << scriptName_ << ": passed (" << frames_ << " frames)\n";
  return result;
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

int ScriptRunner::Play(const std::vector<ScriptCommand>& commands) {
  std::string error;
  if (!StartApp(&error)) {
    Report(scriptName_ + ": error: " + error);
    return kScriptError;
  }
  for (const ScriptCommand& command : commands) {
    switch (Dispatch(command)) {
      case Step::Next:
        break;
      // Stopping early counts as a pass; the commands after it are not run.
      case Step::Stop:
        return kPassed;
      case Step::Failed:
        return kFailed;
      case Step::Error:
        return kScriptError;
    }
  }
  return kPassed;
}

ScriptRunner::Step ScriptRunner::Dispatch(const ScriptCommand& command) {
  currentLine_ = command.line();
  // The group closes before the handler runs, so lines logged by this command fall inside the
  // restarted window.
  if (!IsLogExpectation(command)) log_->EndGroup();
  if (!engine_ && command.name() != "restart")
    return Error(command,
                 "the app has quit (during line " + std::to_string(quitLine_) + "); only \"restart\" may follow");
  // No end check is needed because Prepare has already matched the name of each command.
  return handlers_.find(command.name())->second(*this, command);
}

bool ScriptRunner::ResolveName(ScriptCommand& command) const {
  const std::vector<ScriptToken>& words = command.words();
  // The two-word name is tried first: "pointer down 3 4" matches "pointer down" and leaves 3 and 4
  // as arguments.
  if (words.size() > 1 && handlers_.contains(words[0].text + " " + words[1].text)) {
    command.SetNameWords(2);
    return true;
  }
  command.SetNameWords(1);
  return handlers_.contains(words[0].text);
}

std::string ScriptRunner::UnknownCommand(const ScriptCommand& command) const {
  const std::string& first = command.words()[0].text;
  std::string known;
  // rfind at position 0 is a prefix test, so "pointer sideways" lists the names that begin with
  // "pointer ", while a first word without such names is reported alone.
  for (const auto& [name, handler] : handlers_)
    if (name.rfind(first + " ", 0) == 0) known += (known.empty() ? "" : ", ") + name;
  const std::string written =
      command.words().size() > 1 && !known.empty() ? first + " " + command.words()[1].text : first;
  return "unknown command \"" + written + "\"" + (known.empty() ? "" : " (known: " + known + ")");
}

bool ScriptRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    if (!engine_) return false;
    engine_->Frame(kFrameTime);
    engine_->EndFrame();
    ++frames_;
    // A quit takes effect once the frame has ended and been counted. The engine is destroyed here,
    // so after a false result callers must not touch the world or node pointers they held.
    if (engine_->quitRequested()) {
      quitLine_ = currentLine_;
      QuitApp();
      return false;
    }
  }
  return engine_ != nullptr;
}

int ScriptRunner::FramesFor(double seconds) {
  // Rounds to the nearest frame, so a very short time can give 0. The cap is applied while the
  // value is still a double, because converting one beyond the range of int is undefined.
  const double frames = std::round(seconds / kFrameTime);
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
  // Assigning over engine_ would build the new engine before destroying the old one; quitting
  // first keeps the two from overlapping.
  QuitApp();
  quitLine_ = 0;
  engine_ = std::make_unique<Engine>(options_.engine);
  if (engine_->Start()) return true;
  engine_.reset();
  quitLine_ = currentLine_;
  // The last line in the log window serves as the reason; an empty window falls back to a fixed
  // text.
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
  // Bypasses Report so that message_ stays untouched: a note is printed but does not become the
  // message of the run.
  report() << Where(command) << "note: " << message << "\n";
}

}  // namespace wd
