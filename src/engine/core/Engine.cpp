/*
 * Sets up the process-wide services of a run in its constructor, then hands the world four
 * callbacks through which scene changes come back here. A switch passes through them in stages:
 * PrepareScene lists and prefetches pictures, BuildScene turns the JSON into nodes,
 * ReleaseForScene frees what the new scene does not list, and ReleaseUnworn drops decoded pixels
 * that no graphic shows. The stages share preparedScene_, preparedPictures_ and figurePictures_,
 * which describe the last prepared scene and not necessarily the one being shown.
 */
#include "engine/core/Engine.h"

#include <filesystem>
#include <unordered_set>
#include <utility>

#include "engine/ads/AdSimulation.h"
#include "engine/core/AppState.h"
#include "engine/core/AppStaticRuns.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/storage/DataFolderLocation.h"
#include "engine/storage/DataFolderRoot.h"
#include "engine/core/FrameServices.h"
#include "engine/core/SystemMemory.h"
#include "engine/render/PictureDrawer.h"
#include "engine/render/PicturesAhead.h"
#include "engine/net/ParentalGate.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StorageSync.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/core/App.h"
#include "platform/core/BackgroundJob.h"
#include "platform/net/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/net/Web.h"
#include "platform/net/WebCamTexture.h"

namespace wd {
namespace {

// The asset path of the scene `name`; empty, with the reason in `error`, when there is none.
std::string ScenePath(const std::string& name, std::string* error) {
  // The name becomes part of a file path, so a slash or ".." is refused before the asset lookup;
  // "menu" gives "scenes/menu.json", while "../menu" gives an error.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    if (error) *error = "\"" + name + "\" is not a scene name";
    return {};
  }
  std::string path = "scenes/" + name + ".json";
  if (!Assets::Exists(path)) {
    if (error) *error = "Scene '" + name + "' couldn't be loaded: no file " + path;
    return {};
  }
  return path;
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  SystemMemory::MapLargeBlocks();
  RegisterEngineComponents();
  AppState::Reset();
  AppState::SetHeadless(options_.headless);
  AssetCache::SetRoot(options_.assetDir);
  Settings::Load(options_.assetDir + "/settings.json");
  Web::SetExtraCaFile(Settings::GetString("caFile"));
  Random::Seed(options_.seed);
  // On the desktop, network reachability is a setting, read at the first start of the
  // process; like a device's network it then outlives restarts (scripts switch it with `net`).
  static const bool reachabilityRead = [] {
    Network::SetReachable(Settings::GetBool("networkReachable", true));
    return true;
  }();
  (void)reachabilityRead;
  dataDir_ = options_.dataDir.empty() ? DataFolderLocation::Default().string() : options_.dataDir;
  if (options_.keepData) {
    DataFolderRoot::Set(dataDir_);
    DeviceInfo::SetStorageFolder(dataDir_);
    // The store lives in its own subfolder, out of reach of data-folder file names.
    prefs_ = std::make_unique<PrefStore>(std::filesystem::path(dataDir_) / "prefs" / "prefs.json");
  } else {
    DataFolderRoot::KeepNothing();
    DeviceInfo::SetStorageFolder({});
    prefs_ = std::make_unique<PrefStore>();
  }
  // The current store is a raw pointer to an object this engine owns, so the destructor has to
  // clear it before prefs_ is freed.
  PrefStore::SetCurrent(prefs_.get());
  // Services left by an earlier engine would hold its `this`, so the list is emptied before this
  // run adds its own.
  FrameServices::Clear();
  FrameServices::Add([](double) { Web::DeliverCompleted(); });
  FrameServices::Add([this](double now) {
    if (WebCamTexture::AdvanceAll(now)) world_->wake().RequestNextFrame();
  });
  AdSimulation::Get().StartRun();
  FrameServices::Add([](double now) { AdSimulation::Get().Tick(now); });
  FrameServices::Add([](double) { ParentalGate::TakeBackKey(); });
  FrameServices::Add(
      [wait = options_.jobsAwaited](double) { BackgroundJob::JoinFinished(wait && App::headless()); });
  if (StorageSync::CommitsEveryChange())
    FrameServices::Add([this](double) {
      // With this service, however many preferences change between two deliveries, they are
      // written in one commit.
      if (prefs_->changed()) prefs_->Commit();
    });
  AppStaticRuns::StartNewRun();
  world_ = std::make_unique<World>();
  world_->SetSceneSource(&Engine::BuildScene);
  world_->SetScenePreparer([this](const std::string& name) { PrepareScene(name); });
  world_->SetSceneReleaser([this](const std::string& name) { ReleaseForScene(name); });
  world_->SetSceneStarted([this](const std::vector<TexturePtr>& built, const std::vector<TexturePtr>& worn) {
    ReleaseUnworn(built, worn);
  });
}

Engine::~Engine() {
  // The order matters: jobs end while the world still exists, and the world goes while the store
  // is still current, so that a preference set during teardown is part of the commit that follows.
  // The services go last because some of them captured this engine.
  BackgroundJob::JoinAll();
  world_.reset();
  if (prefs_) prefs_->Commit();
  PrefStore::SetCurrent(nullptr);
  FrameServices::Clear();
}

bool Engine::Start() {
  const std::string first = options_.firstScene.empty() ? Settings::FirstScene() : options_.firstScene;
  std::string error;
  // An explicit first scene in the options wins over the one from the settings; a failed load is
  // logged here and left to the caller to act on.
  if (!world_->LoadNow(first, &error)) {
    Log::Error("The first scene \"" + first + "\" cannot load: " + error);
    return false;
  }
  return true;
}

void Engine::Frame(double deltaSeconds) { world_->Frame(deltaSeconds); }
void Engine::EndFrame() {
  world_->EndFrame();
  // Web answers and advert timers arrive through the frame services, outside the world's view.
  if (Web::HasPending()) world_->wake().RequestNextFrame();
  AdSimulation::Get().AddWakes(world_->wake());
}
bool Engine::quitRequested() const { return AppState::quitRequested(); }

// Fails in three ways, each with its reason in `error`: no such scene file, unreadable JSON, or a
// document the builder rejects, for which only the builder's first error is passed on.
bool Engine::BuildScene(const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string* error) {
  const std::string path = ScenePath(name, error);
  if (path.empty()) return false;
  Json document;
  if (!Assets::ReadJson(path, document, error)) return false;
  SceneBuilder builder(path);
  if (!builder.BuildScene(document, roots)) {
    if (error) *error = builder.errors().empty() ? "malformed scene" : builder.errors().front();
    return false;
  }
  return true;
}

// A name without a scene file is no error here: the file's picture list is just empty, and the
// pictures named for the figures are still prefetched. Those go into both lists, since
// ReleaseForScene must keep them and ReleaseUnworn must be able to tell them apart.
void Engine::PrepareScene(const std::string& name) {
  const std::string path = ScenePath(name, nullptr);
  preparedScene_ = name;
  preparedPictures_ = path.empty() ? std::vector<std::string>{} : AssetPrefetch::FromFile(path);
  figurePictures_ = Scene::NamedPictures(name);
  for (const std::string& picture : figurePictures_) {
    AssetCache::PrefetchTexture(picture);
    preparedPictures_.push_back(picture);
  }
  std::vector<TexturePtr> ahead;
  // Only textures already in the cache can be handed over; a name the cache does not yet hold is
  // skipped.
  for (const std::string& picture : preparedPictures_)
    if (TexturePtr texture = AssetCache::Cached(picture)) ahead.push_back(std::move(texture));
  PicturesAhead::Set(ahead);
}

void Engine::ReleaseForScene(const std::string& name) {
  if (name != preparedScene_) PrepareScene(name);
  PicturesAhead::Clear();
  // The cache lets go of its pictures first, because the drawer's step after it frees the copies
  // of pictures that have been released.
  AssetCache::ReleaseAllBut(preparedPictures_);
  if (PictureDrawer* drawer = PictureDrawer::Get()) drawer->FreeReleasedCopies();
  // The run's first scene replaced none and freed nothing to give back; walking the
  // heaps would only delay the first frame.
  if (std::exchange(sceneShown_, true)) SystemMemory::ReturnFreed();
}

void Engine::ReleaseUnworn(const std::vector<TexturePtr>& built, const std::vector<TexturePtr>& worn) {
  std::vector<TexturePtr> named = built;
  // Another scene may have been prepared since; then figurePictures_ belongs to that one, and its
  // prefetched pixels must not be dropped on behalf of the scene now shown.
  if (preparedScene_ == world_->sceneName())
    for (const std::string& picture : figurePictures_)
      if (TexturePtr texture = AssetCache::Cached(picture)) named.push_back(std::move(texture));
  std::unordered_set<const Texture*> wearing;
  for (const TexturePtr& texture : worn) wearing.insert(texture.get());
  // A texture may be listed twice, once as built and once by name. Only its pixels are released,
  // and the texture object stays with its holders.
  for (const TexturePtr& texture : named)
    if (!wearing.contains(texture.get())) texture->ReleasePixels();
}

}  // namespace wd
