#pragma once
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "ads/AdsManager.h"
#include "engine/ScriptPath.h"
#include "engine/ScriptRunner.h"
#include "platform/DataFolder.h"
#include "platform/Node.h"
#include "platform/Png.h"
#include "platform/RawImage.h"
#include "shell/GlobalVariables.h"

namespace wd::test {

// Test-only script commands for the game scenes, played in-process by the script
// runner (the real scene files, the real prefabs and art):
//   ad threshold N            the ad manager's interstitial threshold (_adsCount)
//   ad disable                _Adsenabled off
//   ad network                plugs a network with a rewarded ad ready
//   ad earn | ad skip         that network's shown ad ends with the reward, or without it
//   expect occasions N        the ad occasions counted since the last interstitial
//   expect mapcount N         GlobalVariables::mapInterstitialCalledTimes
//   expect children PATH N    the node has N children
//   expect texture PATH NAME  the node's RawImage shows a texture whose name ends with NAME
//                             (an asset path, or a make-up file such as /LipStick.png)
//   write png NAME R G B      a 4 x 4 PNG of that colour (0..255) as file NAME of the data folder
//   write garbage NAME        bytes that are no PNG as file NAME
class SceneScriptCommands {
 public:
  using Step = ScriptRunner::Step;

  void Add(ScriptRunner& runner) {
    runner.AddCommand("ad threshold", [](ScriptRunner& r, const ScriptCommand& c) {
      const auto n = c.Int(0);
      if (!n) return r.Usage(c, "ad threshold N");
      Ads()->_adsCount = *n;
      return Step::Next;
    });
    runner.AddCommand("ad disable", [](ScriptRunner&, const ScriptCommand&) {
      Ads()->_Adsenabled = false;
      return Step::Next;
    });
    runner.AddCommand("ad network", [this](ScriptRunner&, const ScriptCommand&) {
      auto network = std::make_unique<FakeAdNetwork>();
      network->rewardedReady = true;
      network_ = network.get();
      Ads()->AddNetwork(std::move(network));
      return Step::Next;
    });
    runner.AddCommand("ad earn", [this](ScriptRunner& r, const ScriptCommand& c) {
      if (!network_) return r.Error(c, "no \"ad network\" plugged in");
      network_->Earn();
      r.RunFrames(1);
      return Step::Next;
    });
    runner.AddCommand("ad skip", [this](ScriptRunner& r, const ScriptCommand& c) {
      if (!network_) return r.Error(c, "no \"ad network\" plugged in");
      network_->Close();
      r.RunFrames(1);
      return Step::Next;
    });
    runner.AddCommand("expect occasions", [](ScriptRunner& r, const ScriptCommand& c) {
      return Count(r, c, "occasions", Ads()->_currentAdCount);
    });
    runner.AddCommand("expect mapcount", [](ScriptRunner& r, const ScriptCommand& c) {
      return Count(r, c, "map count", GlobalVariables::mapInterstitialCalledTimes);
    });
    runner.AddCommand("expect children", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      if (!node) return r.Fail(c, "a node at " + c.arg(0).text, "none");
      return Count(r, c, "children of " + node->Path(), node->childCount(), 1);
    });
    runner.AddCommand("expect texture", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      const RawImage* raw = node ? node->GetComponent<RawImage>() : nullptr;
      if (!raw || c.argCount() != 2) return r.Error(c, "expect texture PATH NAME: no RawImage at " + c.arg(0).text);
      const std::string name = raw->texture ? raw->texture->name() : "";
      const std::string& want = c.arg(1).text;
      const bool ends = name.size() >= want.size() && name.compare(name.size() - want.size(), want.size(), want) == 0;
      return ends ? Step::Next : r.Fail(c, "texture " + want, name.empty() ? "no texture" : "texture " + name);
    });
    runner.AddCommand("write png", [](ScriptRunner& r, const ScriptCommand& c) {
      const auto red = c.Int(1), green = c.Int(2), blue = c.Int(3);
      if (c.argCount() != 4 || !red || !green || !blue) return r.Usage(c, "write png NAME R G B");
      const Texture picture(4, 4, Rgba8{static_cast<std::uint8_t>(*red), static_cast<std::uint8_t>(*green),
                                        static_cast<std::uint8_t>(*blue), 255});
      return DataFolder::WriteAll(c.arg(0).text, Png::Encode(picture)) ? Step::Next : r.Error(c, "not written");
    });
    runner.AddCommand("write garbage", [](ScriptRunner& r, const ScriptCommand& c) {
      const std::vector<std::uint8_t> bytes = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
      return DataFolder::WriteAll(c.arg(0).text, bytes) ? Step::Next : r.Error(c, "not written");
    });
  }

 private:
  static AdsManager* Ads() { return AdsManager::instance; }
  static Node* At(const ScriptCommand& c) {
    const auto path = ScriptPath::Parse(c.arg(0).text, nullptr);
    return path ? path->Resolve() : nullptr;
  }
  static Step Count(ScriptRunner& r, const ScriptCommand& c, const std::string& what, int found, int arg = 0) {
    const auto expected = c.Int(arg);
    if (!expected) return r.Usage(c, "a count");
    return found == *expected ? Step::Next : r.Fail(c, std::to_string(*expected) + " " + what, std::to_string(found));
  }

  FakeAdNetwork* network_ = nullptr;  // owned by the ad manager of the run
};

// Runs scripts of a game scene in-process with the commands above and a fresh data
// folder. Each script starts in the intro for one frame, which creates the nodes
// that live across scenes; no ad occasion reaches an interstitial.
class SceneScriptTest : public ::testing::Test {
 protected:
  SceneScriptTest() {
    RegisterEngineComponents();
    RegisterGameComponents();
    Log::SetEcho(false);
    options.engine.assetDir = WD_ASSET_DIR;
    options.engine.dataDir = (data.Path() / "data").string();
    options.report = &report;
  }
  ~SceneScriptTest() override {
    Log::SetEcho(true);
    Network::SetReachable(true);
  }

  // The failure or error line of `script`; empty when it passed.
  std::string Run(const std::string& script, const std::string& name = "scene.wds") {
    ScriptRunner runner(options);
    SceneScriptCommands commands;
    commands.Add(runner);
    const int result = runner.Run("frames 1\nad threshold 100\n" + script, name);
    return result == ScriptRunner::kPassed ? "" : runner.message();
  }

  TempFolder data;
  std::ostringstream report;
  ScriptOptions options;
};

}  // namespace wd::test
