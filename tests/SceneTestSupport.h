#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "ads/AdsManager.h"
#include "engine/ads/AdSimulation.h"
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
    AdSimulation::Get().StartRun();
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

// The desktop's simulated first ad network, driven by the test: a rewarded advert
// made ready in the running ad manager, then watched to the end (Earn) or left
// before the reward (Close).
class FakeAdNetwork {
 public:
  static constexpr const char* kRewardedUnit = "test-rewarded";

  // The ad manager's rewarded unit is the simulated one, as a settings document
  // naming it would make it.
  static void NameRewardedUnit(AdsManager& ads) {
    GetProfile profile;
    profile.firstNetwork.rewarded = kRewardedUnit;
    ads.ReadUnitIds(&AdUnitIds::rewarded, profile);
  }
  // Loads a rewarded advert into the ad manager and delivers the answer at once.
  void MakeRewardedReady() {
    AdsManager* ads = AdsManager::instance;
    ASSERT_TRUE(ads);
    NameRewardedUnit(*ads);
    ads->LoadRewardedAd();
    AdSimulation::Get().Tick(AdSimulation::Get().now() + 1);
  }
  void Earn() {
    AdSimulation::Get().Earn();
    Close();
  }
  // The advert goes away; the ad manager's next load is answered at once.
  void Close() {
    AdSimulation::Get().Close();
    AdSimulation::Get().Tick(AdSimulation::Get().now() + 1);
  }
};

// The simulated networks afresh, and a handle on the first one for the test.
inline FakeAdNetwork* PlugFakeAdNetwork() {
  static FakeAdNetwork network;
  AdSimulation::Get().StartRun();
  return &network;
}

}  // namespace wd::test
