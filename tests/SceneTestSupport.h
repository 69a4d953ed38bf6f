#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "ads/AdNetwork.h"
#include "ads/AdsManager.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/Network.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"

namespace wd::test {

// The game with scenes written by the test as JSON text, built by the scene
// builder over the real asset folder (so the real prefabs, art and sounds are
// used). Links are recorded, not opened; the network is reachable.
class SceneFixture : public GameFixture {
 protected:
  SceneFixture() {
    AssetCache::SetRoot(WD_ASSET_DIR);
    Settings::Load(std::string(WD_ASSET_DIR) + "/settings.json");
    LinkOpener::SetHeadless(true);
    Network::SetReachable(true);
    world.SetSceneSource([this](const std::string& name, std::vector<std::unique_ptr<Node>>& roots,
                                std::string* error) { return Build(name, roots, error); });
  }
  ~SceneFixture() override {
    LinkOpener::SetHeadless(false);
    Network::SetReachable(true);
  }

  // Loads the scene `name` of `scenes` now, and runs its first frame (Start).
  void Load(const std::string& name) {
    std::string error;
    ASSERT_TRUE(world.LoadNow(name, &error)) << error;
    Step(world);
  }
  void Seconds(double seconds) { Step(world, static_cast<int>(seconds * 60 + 0.5)); }
  void Key(const std::string& key) {
    world.QueueKeyDown(key);
    Step(world);
  }
  static Node* At(std::string_view path) {
    Node* node = Scene::FindPath(path);
    EXPECT_TRUE(node) << path;
    return node;
  }
  // The value committed to the store's file, as a restart would read it.
  int CommittedInt(std::string_view key, int def = -1) { return PrefStore(prefs.File()).GetInt(key, def); }

  std::map<std::string, std::string> scenes;  // scene name -> JSON text

 private:
  bool Build(const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string* error) {
    const auto it = scenes.find(name);
    if (it == scenes.end()) {
      if (error) *error = "no test scene \"" + name + "\"";
      return false;
    }
    SceneBuilder builder(name + ".json");
    builder.BuildScene(Json::parse(it->second), roots);
    for (const std::string& problem : builder.errors()) ADD_FAILURE() << problem;
    return true;
  }
};

// The nodes that live across scenes, as the intro creates them: the ad manager
// (counting occasions without showing anything) and the sound manager.
inline std::string PersistentRoots() {
  return R"J(
    { "name": "AdsManager", "AdsManager": { "adLoaderPanel": "AdsManager/AdLoaderPanel", "_adsCount": 100 },
      "children": [ { "name": "AdLoaderPanel", "active": false } ] },
    { "prefab": "prefabs/SoundManager.json" })J";
}

// An ad network whose rewarded ad is ready when the test says so; the test then
// reports the reward (Earn) or closes the ad without it (Skip).
class FakeAdNetwork : public AdNetwork {
 public:
  bool rewardedReady = false;
  int bannerRequests = 0;

  void Earn() {
    if (auto earned = std::exchange(earned_, nullptr)) earned();
    Close();
  }
  void Close() {
    if (auto closed = std::exchange(closed_, nullptr)) closed();
  }

  bool RewardedReady() const override { return rewardedReady; }
  void ShowRewarded(std::function<void()> earned, std::function<void()> closed) override {
    earned_ = std::move(earned);
    closed_ = std::move(closed);
  }
  void RequestRewarded() override {}
  bool InterstitialReady() const override { return false; }
  void ShowInterstitial(std::function<void()>) override {}
  void RequestInterstitial() override {}
  bool AppOpenReady() const override { return false; }
  void ShowAppOpen() override {}
  void RequestBanner() override { ++bannerRequests; }

 private:
  std::function<void()> earned_, closed_;
};

// Plugs a fake network into the running ad manager; the manager owns it.
inline FakeAdNetwork* PlugFakeAdNetwork() {
  auto fake = std::make_unique<FakeAdNetwork>();
  FakeAdNetwork* raw = fake.get();
  AdsManager::instance->AddNetwork(std::move(fake));
  return raw;
}

}  // namespace wd::test
