// weddingday: the game's program. See AppArguments::Usage() for the options.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "GameRegistration.h"
#include "engine/core/AppArguments.h"
#include "engine/scene/ComponentReference.h"
#include "engine/storage/DataFolderLocation.h"
#include "engine/storage/DataFolderReset.h"
#include "engine/storage/StorageSync.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureDrawer.h"
#include "engine/scene/SceneChecker.h"
#include "engine/script/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlWindowApp.h"

namespace {

namespace fs = std::filesystem;
using namespace wd;

constexpr int kHeadlessSeconds = 10;
constexpr const char* kDemoScript = "scripts/demo.wds";
// Played instead when the run is pointed at the remote services: it waits out the adverts.
constexpr const char* kServicesDemoScript = "scripts/demo-services.wds";
// Relative to the working directory.
constexpr const char* kDefaultScreenshots = "out";

// An installed game keeps its assets beside the folder of its executable
// (prefix/bin/weddingday, prefix/assets); a build uses the source tree's.
std::string DefaultAssetDir() {
  // The error_code overloads report failure without throwing, so an unreadable link or a missing
  // folder just leads to the fallback below.
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /opt/game/bin/weddingday this gives /opt/game/assets.
    const fs::path beside = exe.parent_path().parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside.string();
  }
  // A macro set by the build.
  return WD_ASSET_DIR;
}

EngineOptions EngineOptionsFrom(const AppArguments& args) {
  EngineOptions options;
  options.assetDir = args.assetDir.empty() ? DefaultAssetDir() : args.assetDir;
  options.dataDir = args.dataDir.empty() ? DataFolderLocation::Default().string() : args.dataDir;
  options.seed = args.seed.value_or(1);
  options.firstScene = args.scene;
  return options;
}

// Plays a script headless, screenshots through the SDL software renderer.
int PlayHeadless(const AppArguments& args, const EngineOptions& engine, const std::string& scriptFile,
                 const std::string& inlineScript = "") {
  SdlHeadlessTarget target;
  const PictureDrawer::Scope pictures(target);
  ScriptOptions options;
  options.engine = engine;
  options.screenshotDir = args.screenshotDir.empty() ? kDefaultScreenshots : args.screenshotDir;
  options.capture = target.ready() ? &target : nullptr;
  ScriptRunner runner(options);
  return inlineScript.empty() ? runner.RunFile(scriptFile) : runner.Run(inlineScript, scriptFile);
}

// --script FILE --window: the script through the window's frame loop, as in the page.
int PlayInWindow(const AppArguments& args, const EngineOptions& engine) {
  ScriptOptions options;
  options.engine = engine;
  options.screenshotDir = args.screenshotDir.empty() ? kDefaultScreenshots : args.screenshotDir;
  options.report = &std::cout;
  auto runner = std::make_unique<ScriptRunner>(options);
  runner->BeginFile(args.script);  // a script that cannot run ends at its first frame
  SdlWindowApp app;
  return app.Play(std::move(runner));
}

// --headless without a script: the first scene for a while, then a screenshot of it.
int ShowFirstScene(const AppArguments& args, const EngineOptions& engine) {
  // No engine exists yet at this point, so the settings must be loaded here before FirstScene() is
  // asked.
  Settings::Load(engine.assetDir + "/settings.json");
  const std::string scene = engine.firstScene.empty() ? Settings::FirstScene() : engine.firstScene;
  // Two script lines: wait 10, then a screenshot named after the scene.
  const std::string script = "wait " + std::to_string(kHeadlessSeconds) + "\nscreenshot " + scene + "\n";
  return PlayHeadless(args, engine, "(headless run)", script);
}

// A player's run draws fresh random numbers each launch (the parental gate's digits
// above all); scripted and headless runs keep the seed, so that they repeat.
int RunWindow(const EngineOptions& options, bool seedGiven) {
  EngineOptions windowed = options;
  windowed.headless = false;
  if (!seedGiven) windowed.seed = std::random_device{}();
  auto engine = std::make_unique<Engine>(windowed);
  if (!engine->Start()) return 1;
  SdlWindowApp app;
  return app.Run(std::move(engine));
}

// The command line names an ad-settings service (--set adSettingsUrl=URL), as
// weddingday-services does for ./run --demo-services. The build's own address is
// not counted: without a reachable service the game runs as offline.
bool ServicesGiven(const AppArguments& args) {
  const auto last = std::find_if(args.settings.rbegin(), args.settings.rend(),
                                 [](const auto& setting) { return setting.first == "adSettingsUrl"; });
  return last != args.settings.rend() && !last->second.empty();
}

// No display: the bundled demo, headless, with its screenshots in out/; the services
// demo when the run is pointed at the services.
int PlayDemo(AppArguments args, const EngineOptions& engine) {
  if (args.screenshotDir.empty()) args.screenshotDir = kDefaultScreenshots;
  std::error_code ec;
  const fs::path shots = fs::absolute(args.screenshotDir, ec);
  const char* script = ServicesGiven(args) ? kServicesDemoScript : kDemoScript;
  std::cout << "No display found: playing the demo script " << script << " headless; screenshots go to "
            << shots.string() << "\n";
  args.screenshotDir = shots.string();
  return PlayHeadless(args, engine, engine.assetDir + "/" + script);
}

// False only when --fresh-data refuses to empty a folder that is not the game's. A
// data folder that cannot be written does not stop the game: it plays on defaults
// and keeps nothing, as it says once here.
bool PrepareDataFolder(const AppArguments& args, EngineOptions& engine) {
  if (args.freshData && !DataFolderReset::Empty(engine.dataDir)) return false;
  std::string why;
  if (DataFolderReset::Claim(engine.dataDir, why)) return true;
  Log::Error("The data folder cannot be used (" + why +
             "); the game plays on defaults and keeps nothing of this session");
  engine.keepData = false;
  return true;
}

int Launch(const AppArguments& args, EngineOptions engine, bool demo) {
  if (!PrepareDataFolder(args, engine)) return 2;
  if (!args.script.empty()) return args.window ? PlayInWindow(args, engine) : PlayHeadless(args, engine, args.script);
  if (args.headless) return ShowFirstScene(args, engine);
  if (!demo) return RunWindow(engine, args.seed.has_value());
  return PlayDemo(args, engine);
}

}  // namespace

int main(int argc, char** argv) {
  AppArguments args;
  std::string error;
  if (!AppArguments::Parse(argc, argv, args, error)) {
    std::cerr << "weddingday: " << error << "\n" << AppArguments::Usage();
    return 2;
  }
  if (args.help) {
    std::cout << AppArguments::Usage();
    return 0;
  }
  RegisterEngineComponents();
  RegisterGameComponents();
  if (args.listComponents) {
    ComponentReference::Write(std::cout);
    return 0;
  }
  for (const auto& [key, value] : args.settings) Settings::Override(key, value);
  EngineOptions engine = EngineOptionsFrom(args);
  const bool demo = args.script.empty() && !args.headless && !args.checkScenes && !SdlWindowApp::DisplayAvailable();
  if (demo && args.dataDir.empty()) {
    // The demo plays a whole wedding: keep it away from the player's own saved game.
    engine.dataDir = (fs::path(args.screenshotDir.empty() ? kDefaultScreenshots : args.screenshotDir) / "demo-data")
                         .string();
    args.freshData = true;
  }
  if (args.checkScenes) {
    Log::SetEcho(false);  // the checker prints every problem itself
    return SceneChecker::Run(engine.assetDir, std::cout);
  }
  // In the page the data folder loads asynchronously and main returns to the page
  // meanwhile; everywhere else `Launch` has run when Mount returns.
  return StorageSync::Mount(engine.dataDir, [args, engine, demo] { return Launch(args, engine, demo); });
}
