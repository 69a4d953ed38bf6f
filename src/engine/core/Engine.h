#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace wd {

class PrefStore;

struct EngineOptions {
  std::string assetDir;         // the asset folder (scenes, prefabs, art, ...)
  std::string dataDir;          // the persistent data folder; empty: the per-user default
  bool headless = false;
  std::uint64_t seed = 1;
  std::string firstScene;       // empty: the build settings' first scene
  bool keepData = true;         // false: the data folder cannot be used; play on defaults, keep nothing
  // A headless run waits for a background job at the next frame, so that it repeats
  // exactly; false joins a job once it has finished, as the window does (for
  // measuring frame times as a player meets them).
  bool jobsAwaited = true;
};

// One run of the app: settings, storage, the world and the first scene. The front
// end (window or headless runner) drives Frame/EndFrame and draws in between.
// Destroying the engine quits as the platform does: it commits the preference store.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;

  // Loads the first scene; false (logged) when it cannot load.
  bool Start();
  void Frame(double deltaSeconds);
  void EndFrame();
  bool quitRequested() const;

  World& world() { return *world_; }
  const EngineOptions& options() const { return options_; }
  const std::string& dataDir() const { return dataDir_; }

  // Builds a scene from assets/scenes/<name>.json (the world's scene source).
  static bool BuildScene(const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string* error);
  // Prefetches the pictures of the scene's files (the world's scene preparer, see AssetPrefetch).
  void PrepareScene(const std::string& name);
  // Frees the pictures the scene does not name (the world's scene releaser, see
  // AssetCache::ReleaseAllBut); a scene not prepared is prepared now.
  void ReleaseForScene(const std::string& name);
  // Frees the pixels of the pictures the scene named for its figures (what its graphics
  // showed as built, the game's Scene::AddPictures) that no graphic shows once it has
  // started: decoded ahead for nothing, they decode again if they are shown later.
  void ReleaseUnworn(const std::vector<TexturePtr>& built, const std::vector<TexturePtr>& worn);

 private:
  EngineOptions options_;
  std::string dataDir_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<World> world_;
  // The scene prepared last and the pictures its files name.
  std::string preparedScene_;
  std::vector<std::string> preparedPictures_;
  // Those of them the game named for the scene's figures (Scene::AddPictures).
  std::vector<std::string> figurePictures_;
  // A scene of this run has been switched to.
  bool sceneShown_ = false;
};

// Registers the engine's own component types (idempotent).
void RegisterEngineComponents();

}  // namespace wd
