/*
 * Keeps the run state of the application in one static object shared by App and AppState.
 * App::Quit only raises a flag there, which the engine reads through AppState::quitRequested;
 * nothing here ends the process. AppState::Reset prepares the state for a new run.
 */
#include "platform/core/App.h"

#include "engine/core/AppState.h"
#include "platform/net/DeviceInfo.h"
#include "platform/net/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace wd {
namespace {
struct State {
  bool quit = false;
  bool headless = false;
  int targetFrameRate = 60;
  int sleepTimeout = 0;
};
// Built on first use, so it works even when called while other static objects are being
// initialized.
State& TheState() {
  static State state;
  return state;
}
}  // namespace

void AppState::Reset() {
  // The headless mode outlives the reset; quit, frame rate and sleep timeout return to their
  // defaults.
  const bool headless = TheState().headless;
  TheState() = {};
  TheState().headless = headless;
}
void AppState::SetHeadless(bool headless) {
  TheState().headless = headless;
  LinkOpener::SetHeadless(headless);
}
bool AppState::quitRequested() { return TheState().quit; }
int AppState::sleepTimeout() { return TheState().sleepTimeout; }

void App::Quit() {
  Log::Info("Application quit requested");
  TheState().quit = true;
}
bool App::quitRequested() { return TheState().quit; }
std::string App::PackageId() { return Settings::PackageId(); }
std::string App::DeviceUniqueId() { return DeviceInfo::UniqueId(); }
bool App::headless() { return TheState().headless; }
void App::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates fall back to 60, so targetFrameRate() is above zero.
  TheState().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}
int App::targetFrameRate() { return TheState().targetFrameRate; }
void App::SetSleepTimeout(int seconds) { TheState().sleepTimeout = seconds; }
bool App::OpenUrl(const std::string& url) { return LinkOpener::Open(url); }

}  // namespace wd
