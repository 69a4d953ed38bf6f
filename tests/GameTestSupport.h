#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameRegistration.h"
#include "engine/AppStaticRuns.h"
#include "engine/DataFolderRoot.h"
#include "engine/PrefStore.h"
#include "engine/StorageTestSupport.h"
#include "engine/TestComponents.h"
#include "engine/World.h"
#include "platform/AnimatorController.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace wd::test {

// Every line logged, plain and error, while it lives; kept off the terminal.
class CapturedLines {
 public:
  CapturedLines() {
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
    Log::SetEcho(false);
  }
  ~CapturedLines() {
    Log::SetSink(std::move(previous_));
    Log::SetEcho(true);
  }
  CapturedLines(const CapturedLines&) = delete;

  int Count(std::string_view part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [part](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }
  bool Has(std::string_view part) const { return Count(part) > 0; }
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  Log::Sink previous_;
  std::vector<std::string> lines_;
};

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
  }
  ~GameFixture() override { DataFolderRoot::Set(""); }

  TempFolder folder;
  PrefStore prefs;
  CapturedLines log;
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
