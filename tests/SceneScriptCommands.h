#pragma once
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "ScriptAdCommands.h"
#include "engine/storage/PrefStore.h"
#include "engine/script/ScriptPath.h"
#include "engine/script/ScriptRunner.h"
#include "platform/storage/DataFolder.h"
#include "platform/core/Node.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"
#include "shell/GlobalVariables.h"

namespace wd::test {

// Test-only script commands for the game scenes, played in-process by the script
// runner (the real scene files, the real prefabs and art), beside the ad commands
// of ScriptAdCommands:
//   expect mapcount N         GlobalVariables::mapInterstitialCalledTimes
//   expect children PATH N    the node has N children
//   expect texture PATH NAME  the node's RawImage shows a texture whose name ends with NAME
//                             (an asset path, or a make-up file such as /LipStick.png)
//   write png NAME W H R G B  a W x H PNG of that colour (0..255) as file NAME of the data folder
//   write garbage NAME        bytes that are no PNG as file NAME
//   expect committed KEY VALUE|absent   the value in the store's file, as a killed app
//                             leaves it (`7` an int, `"7"` a string)
class SceneScriptCommands {
 public:
  using Step = ScriptRunner::Step;

  void AddTo(ScriptRunner& runner) {
    ads_.AddTo(runner);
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
      const auto width = c.Int(1), height = c.Int(2), red = c.Int(3), green = c.Int(4), blue = c.Int(5);
      if (c.argCount() != 6 || !width || !height || !red || !green || !blue)
        return r.Usage(c, "write png NAME W H R G B");
      const Texture picture(*width, *height,
                            Rgba8{static_cast<std::uint8_t>(*red), static_cast<std::uint8_t>(*green),
                                  static_cast<std::uint8_t>(*blue), 255});
      return DataFolder::WriteAll(c.arg(0).text, Png::Encode(picture)) ? Step::Next : r.Error(c, "not written");
    });
    runner.AddCommand("write garbage", [](ScriptRunner& r, const ScriptCommand& c) {
      const std::vector<std::uint8_t> bytes = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
      return DataFolder::WriteAll(c.arg(0).text, bytes) ? Step::Next : r.Error(c, "not written");
    });
    runner.AddCommand("expect committed", [](ScriptRunner& r, const ScriptCommand& c) {
      if (c.argCount() != 2 || !PrefStore::Current()) return r.Usage(c, "expect committed KEY VALUE|absent");
      const PrefStore file(PrefStore::Current()->File());
      const std::string& key = c.arg(0).text;
      const std::string expected = c.arg(1).quoted ? "\"" + c.arg(1).text + "\"" : c.arg(1).text;
      return Committed(file, key) == expected ? Step::Next : r.Fail(c, key + " " + expected, Committed(file, key));
    });
  }

 private:
  static Node* At(const ScriptCommand& c) {
    const auto path = ScriptPath::Parse(c.arg(0).text, nullptr);
    return path ? path->Resolve() : nullptr;
  }
  // A committed value as a script writes it: absent, 7 or "7".
  static std::string Committed(const PrefStore& file, const std::string& key) {
    if (!file.HasKey(key)) return "absent";
    constexpr std::string_view kNoString = "\x01";
    const std::string text = file.GetString(key, kNoString);
    return text != kNoString ? "\"" + text + "\"" : std::to_string(file.GetInt(key));
  }
  static Step Count(ScriptRunner& r, const ScriptCommand& c, const std::string& what, int found, int arg = 0) {
    const auto expected = c.Int(arg);
    if (!expected) return r.Usage(c, "a count");
    return found == *expected ? Step::Next : r.Fail(c, std::to_string(*expected) + " " + what, std::to_string(found));
  }

  ScriptAdCommands ads_;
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

  // Commands of a test suite's own, added after the shared ones.
  virtual void AddCommands(ScriptRunner& runner) {}

  // The failure or error line of `script`; empty when it passed.
  std::string Run(const std::string& script, const std::string& name = "scene.wds") {
    ScriptRunner runner(options);
    SceneScriptCommands commands;
    commands.AddTo(runner);
    AddCommands(runner);
    const int result = runner.Run("frames 1\nad threshold 100\n" + script, name);
    return result == ScriptRunner::kPassed ? "" : runner.message();
  }

  TempFolder data;
  std::ostringstream report;
  ScriptOptions options;
};

}  // namespace wd::test
