#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameRegistration.h"
#include "engine/ads/AdSimulation.h"
#include "engine/core/AppStaticRuns.h"
#include "engine/core/FrameServices.h"
#include "engine/storage/DataFolderRoot.h"
#include "engine/storage/PrefStore.h"
#include "engine/StorageTestSupport.h"
#include "engine/TestComponents.h"
#include "engine/core/World.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Json.h"
#include "LogCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/net/Web.h"

namespace wd::test {

// The game in miniature: its components registered and its statics fresh as at
// the start of a run, a preference store and a data folder of its own, and a world.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : prefs(folder.Path() / "prefs.json") {
    RegisterTestComponents();
    RegisterGameComponents();
    AppStaticRuns::StartNewRun();
    PrefStore::SetCurrent(&prefs);
    DataFolderRoot::Set(folder.Path() / "data");
    // Web answers and the simulated ad networks are delivered with the frames, as
    // in the engine; the remote services point at a closed local port.
    FrameServices::Clear();
    FrameServices::Add([](double) { Web::DeliverCompleted(); });
    FrameServices::Add([](double now) { AdSimulation::Get().Tick(now); });
    Settings::Override("adSettingsUrl", kClosedService);
    Settings::Override("moreGamesUrl", kClosedService);
  }
  static constexpr const char* kClosedService = "https://127.0.0.1:9";
  ~GameFixture() override { DataFolderRoot::Set(""); }

  TempFolder folder;
  PrefStore prefs;
  CapturedLog log;
  World world;
};

// An animator controller whose states have no tracks: enough to see which state plays.
inline AnimatorControllerPtr StatesController(const std::vector<std::string>& names) {
  Json states = Json::object();
  for (const std::string& name : names) states[name] = Json::object();
  std::string error;
  AnimatorControllerPtr controller =
      AnimatorController::Parse(Json{{"default", names.front()}, {"states", states}}, "Test", &error);
  EXPECT_TRUE(controller) << error;
  return controller;
}

}  // namespace wd::test
