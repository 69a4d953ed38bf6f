#include "engine/script/ScriptControlCommands.h"

#include <chrono>
#include <filesystem>
#include <sstream>

#include "engine/render/FrameCapture.h"
#include "engine/script/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"
#include "platform/net/Network.h"
#include "platform/net/Web.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace wd {
namespace {

using Step = ScriptRunner::Step;
constexpr double kDefaultSceneTimeout = 10;
constexpr double kDefaultWebTimeout = 15;

// Declared ahead because WaitWeb uses it before its definition.
std::string Seconds(double seconds);

ScriptTask<Step> Wait(ScriptRunner& r, const ScriptCommand& c) {
  const char* usage = "wait SECONDS";
  if (c.argCount() != 1) co_return r.Usage(c, usage);
  Step error = Step::Error;
  const std::optional<double> seconds = r.Seconds(c, 0, usage, error);
  if (!seconds) co_return error;
  co_await r.RunFrames(ScriptRunner::FramesFor(*seconds));
  co_return Step::Next;
}

ScriptTask<Step> Frames(ScriptRunner& r, const ScriptCommand& c) {
  const std::optional<int> count = c.Int(0);
  if (c.argCount() != 1 || !count || *count < 0) co_return r.Usage(c, "frames N");
  co_await r.RunFrames(*count);
  co_return Step::Next;
}

// Web answers take real time while frames do not: waits (in real time, up to the
// time-out) until every request started so far, and those their answers start, has
// been delivered. Headless, each frame waits a little for an answer; in the browser
// answers arrive between the animation frames.
ScriptTask<Step> WaitWeb(ScriptRunner& r, const ScriptCommand& c) {
  double timeout = kDefaultWebTimeout;
  if (c.argCount() == 2 && c.arg(0).text == "timeout" && c.Number(1) && *c.Number(1) >= 0)
    timeout = *c.Number(1);
  else if (c.argCount() != 0)
    co_return r.Usage(c, "wait_web [timeout SECONDS]");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
  while (Web::HasPending()) {
    if (std::chrono::steady_clock::now() > deadline)
      co_return r.Fail(c, "web answers within " + Seconds(timeout), "requests still open");
    Web::WaitUntilReady(std::chrono::milliseconds(50));
    if (!co_await r.RunFrames(1)) co_return r.Fail(c, "web answers", "the app quit");
  }
  co_return Step::Next;
}

// Stream output keeps the number short: 10 gives "10 s" and 2.5 gives "2.5 s", where
// std::to_string would add zeros.
std::string Seconds(double seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

ScriptTask<Step> WaitScene(ScriptRunner& r, const ScriptCommand& c) {
  const char* usage = "wait_scene NAME [timeout SECONDS]";
  double timeout = kDefaultSceneTimeout;
  if (c.argCount() == 3 && c.arg(1).text == "timeout") {
    Step error = Step::Error;
    const std::optional<double> seconds = r.Seconds(c, 2, usage, error);
    if (!seconds) co_return error;
    timeout = *seconds;
  } else if (c.argCount() != 1) {
    co_return r.Usage(c, usage);
  }
  const std::string& name = c.arg(0).text;
  const int limit = ScriptRunner::FramesFor(timeout);
  for (int frame = 0; r.world().sceneName() != name; ++frame) {
    const std::string current = r.world().sceneName();
    if (frame >= limit) co_return r.Fail(c, "scene " + name + " within " + Seconds(timeout), "scene " + current);
    if (!co_await r.RunFrames(1)) co_return r.Fail(c, "scene " + name, "the app quit in scene " + current);
  }
  co_return Step::Next;
}

// Loads a scene the way the game does (at the end of the frame) and runs frames
// until it is the current one; for scripts that exercise one scene on its own.
ScriptTask<Step> Load(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1) co_return r.Usage(c, "load NAME");
  const std::string& name = c.arg(0).text;
  std::string error;
  if (!r.world().RequestLoad(name, &error)) co_return r.Error(c, "scene " + name + " cannot load: " + error);
  if (!co_await r.RunFrames(1)) co_return r.Fail(c, "scene " + name, "the app quit");
  co_return Step::Next;
}

// A session that keeps nothing (its data folder cannot be used) plays on without commits.
Step SaveOrError(ScriptRunner& r, const ScriptCommand& c) {
  if (Prefs::Save() || !DataFolder::Keeps()) return Step::Next;
  return r.Error(c, "the preference store could not be committed (see the log)");
}

// VALUE is an int when it reads as one and is not quoted, else a string.
Step SetPref(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 2) return r.Usage(c, "set pref KEY VALUE");
  // Int takes whole numbers only, so 7 is stored as an int, while 7.5 or a number too large for
  // int is stored as a string.
  if (const std::optional<int> number = c.Int(1))
    Prefs::SetInt(c.arg(0).text, *number);
  else
    Prefs::SetString(c.arg(0).text, c.arg(1).text);
  return SaveOrError(r, c);
}

Step DeletePref(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1) return r.Usage(c, "delete pref KEY");
  Prefs::DeleteKey(c.arg(0).text);
  return SaveOrError(r, c);
}

Step Net(ScriptRunner& r, const ScriptCommand& c) {
  // A wrong argument count becomes an empty state, which the test below turns into the usage text.
  const std::string state = c.argCount() == 1 ? c.arg(0).text : "";
  if (state != "online" && state != "offline") return r.Usage(c, "net online|offline");
  Network::SetReachable(state == "online");
  return Step::Next;
}

Step Screenshot(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1) return r.Usage(c, "screenshot NAME");
  const std::string& name = c.arg(0).text;
  // The name is joined to the folder below, so a slash or ".." in it could put the picture outside
  // that folder. It is checked even when there is no capture, so a bad name shows up in every run.
  if (!ScriptCommand::IsPlainFileName(name))
    return r.Error(c, "a screenshot name is a plain file name without folders: \"" + name + "\"");
  FrameCapture* capture = r.options().capture;
  if (!capture) {
    // Only a note, so the same script can go on in a run that takes no pictures.
    r.Note(c, "no frame capture in this run; screenshot \"" + name + "\" skipped");
    return Step::Next;
  }
  const std::filesystem::path folder = r.options().screenshotDir.empty() ? "." : r.options().screenshotDir;
  std::error_code ec;
  // The error_code overload reports a failure instead of throwing, and a folder that already
  // exists is no failure. The code is tested before Save, so nothing is drawn for a folder that
  // could not be made.
  std::filesystem::create_directories(folder, ec);
  const std::string path = (folder / (name + ".png")).string();
  if (ec || !capture->Save(r.world(), path)) return r.Error(c, "cannot write the screenshot " + path);
  return Step::Next;
}

Step Restart(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 0) return r.Usage(c, "restart");
  std::string error;
  return r.StartApp(&error) ? Step::Next : r.Error(c, error);
}

// The app leaves the screen or comes back, as the window reports a minimise and a
// restore: a press still held is let go (its release arrives with the next frame),
// every component hears OnApplicationPause, then a frame runs.
ScriptTask<Step> PauseOrResume(ScriptRunner& r, const ScriptCommand& c, bool paused) {
  if (c.argCount() != 0) co_return r.Usage(c, c.name());
  PointerRouter& pointer = r.world().pointer();
  if (paused && pointer.down()) pointer.QueueUp(pointer.position());
  r.world().SetPaused(paused);
  if (!co_await r.RunFrames(1)) co_return r.Fail(c, c.name(), "the app quit");
  co_return Step::Next;
}

Step Quit(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 0) return r.Usage(c, "quit");
  r.QuitApp();
  return Step::Stop;
}

}  // namespace

void ScriptControlCommands::Register(ScriptRunner& runner) {
  runner.AddCommand("wait", Wait);
  runner.AddCommand("frames", Frames);
  runner.AddCommand("wait_scene", WaitScene);
  runner.AddCommand("wait_web", WaitWeb);
  runner.AddCommand("load", Load);
  runner.AddCommand("set pref", SetPref);
  runner.AddCommand("delete pref", DeletePref);
  runner.AddCommand("net", Net);
  runner.AddCommand("screenshot", Screenshot);
  runner.AddCommand("restart", Restart);
  runner.AddCommand("quit", Quit);
  runner.AddCommand("app pause", ScriptRunner::FrameHandler([](ScriptRunner& r, const ScriptCommand& c) {
                      return PauseOrResume(r, c, true);
                    }));
  runner.AddCommand("app resume", ScriptRunner::FrameHandler([](ScriptRunner& r, const ScriptCommand& c) {
                      return PauseOrResume(r, c, false);
                    }));
}

}  // namespace wd
