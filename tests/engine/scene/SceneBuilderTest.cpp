#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/TestComponents.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/core/Log.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

class SceneBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Journal().clear();
    root = fs::path(::testing::TempDir()) / ("scenes-" + std::to_string(::getpid()));
    fs::create_directories(root / "prefabs");
    Write("prefabs/Badge.json", R"J({"name": "Badge", "children": [{"name": "Needed"}, {"name": "Icon"}],
      "Recorder": {"target": "Icon", "onPoke": [":Recorder.SetValue(3)", "~:Recorder.SetLabel(from badge)"]}})J");
    AssetCache::SetRoot(root.string());
    previous = Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    Log::SetEcho(false);
  }
  void TearDown() override {
    Log::SetSink(previous);
    Log::SetEcho(true);
    AssetCache::SetRoot(WD_ASSET_DIR);
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  std::vector<std::string> Build(const std::string& text, std::vector<std::unique_ptr<Node>>& roots) {
    SceneBuilder builder("test.json");
    builder.BuildScene(Json::parse(text), roots);
    return builder.errors();
  }

  fs::path root;
  Log::Sink previous;
  std::vector<std::string> logged;
  World world;
};

TEST_F(SceneBuilderTest, BuildsLayoutComponentsReferencesAndPrefabIncludes) {
  std::vector<std::unique_ptr<Node>> roots;
  const auto errors = Build(R"J({"nodes": [
    {"name": "Canvas", "anchor": "stretch", "children": [
      {"name": "Panel", "anchor": "top", "pivot": [0.5, 1], "pos": [0, -20], "size": [300, 200], "rot": 10,
       "scale": 2, "active": false,
       "Recorder": {"value": 4, "label": "hi", "numbers": [1, 2, 3], "target": "Canvas/Item",
                    "onPoke": ["Canvas/Item:Recorder.Hide(Canvas/Panel)"]},
       "children": [{"name": "Needed"}]},
      {"prefab": "prefabs/Badge.json", "name": "Item", "pos": [5, 6],
       "set": {"Icon": {"size": [10, 20]}}, "Recorder": {"value": 9}}
    ]}]})J",
                            roots);
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(roots.size(), 1u);
  Node* canvas = roots[0].get();
  Node* panel = canvas->FindOrNull("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->rect().anchorMin, (Vec2{0.5f, 1}));
  EXPECT_EQ(panel->rect().pivot, (Vec2{0.5f, 1}));
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, -20}));
  EXPECT_EQ(panel->sizeDelta(), (Vec2{300, 200}));
  EXPECT_EQ(panel->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(canvas->sizeDelta(), (Vec2{0, 0}));  // stretched without a size: fills the parent
  auto* rec = panel->GetComponent<Recorder>();
  EXPECT_EQ(rec->value, 4);
  EXPECT_EQ(rec->label, "hi");
  EXPECT_EQ(rec->numbers, (std::vector<int>{1, 2, 3}));
  Node* item = canvas->FindOrNull("Item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(rec->target.get(), item);
  EXPECT_EQ(item->anchoredPosition(), (Vec2{5, 6}));
  EXPECT_EQ(item->FindOrNull("Icon")->sizeDelta(), (Vec2{10, 20}));
  auto* itemRec = item->GetComponent<Recorder>();
  EXPECT_EQ(itemRec->value, 9);
  EXPECT_EQ(itemRec->target.get(), item->FindOrNull("Icon"));  // prefab paths are relative to its root

  // Bound calls resolve with their arguments.
  for (auto& r : roots) world.AddRoot(std::move(r));
  itemRec->onPoke.Invoke();
  EXPECT_EQ(itemRec->value, 3);
  EXPECT_EQ(itemRec->label, "from badge");
  panel->SetActive(true);
  rec->onPoke.Invoke();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SceneBuilderTest, ProblemsAreReportedWithFileNodeAndFieldAndTheRestStillBuilds) {
  struct Case {
    const char* node;
    const char* message;
  } cases[] = {
      {R"J({"name": "N", "Nope": {}})J", "unknown component type \"Nope\""},
      {R"J({"name": "N", "Recorder": {"vale": 1}})J", "unknown field (fields of Recorder: enabled, value"},
      {R"J({"name": "N", "Recorder": {"value": "one"}})J", "Recorder.value: expected int, found \"one\""},
      {R"J({"name": "N", "Recorder": {"target": "Canvas/Missing"}})J", "no node at path \"Canvas/Missing\""},
      {R"J({"name": "N", "Recorder": {"onPoke": ["Canvas:Recorder.Pok"]}})J",
       "Recorder has no bindable operation \"Pok\" (it has: Poke, SetValue, SetLabel, Hide)"},
      {R"J({"name": "N", "Recorder": {"onPoke": ["Canvas:Recorder.SetValue(abc)"]}})J",
       "SetValue takes an int, not \"abc\""},
      {R"J({"name": "N", "Recorder": {"onPoke": ["Canvas/N:Recorder.Poke(1)"]}})J", "Poke takes no argument"},
      {R"J({"name": "N", "Recorder": {"onPoke": ["Canvas:Button.Poke"]}})J", "node \"Canvas\" has no Button"},
      {R"J({"name": "N", "anchor": "middle"})J", "unknown anchor \"middle\""},
      {R"J({"name": "N", "colour": 1})J", "unknown node key \"colour\""},
      {R"J({"prefab": "prefabs/Missing.json"})J", "cannot include prefab \"prefabs/Missing.json\""},
      {R"J({"prefab": "prefabs/Badge.json", "set": {"Nope": {}}})J", "has no node \"Nope\" to set"},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<Node>> roots;
    const std::string scene = std::string(R"J({"nodes": [{"name": "Canvas", "Recorder": {}, "children": [)J") +
                              c.node + "]}]}";
    const auto errors = Build(scene, roots);
    ASSERT_EQ(errors.size(), 1u) << c.node << (errors.empty() ? "" : "\n" + errors[0]);
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].rfind("test.json: node \"Canvas", 0), 0u) << errors[0];
    EXPECT_EQ(roots.size(), 1u);
  }
}

TEST_F(SceneBuilderTest, EngineLoadsScenesByNameAndFailsClearlyOnUnknownNames) {
  fs::create_directories(root / "scenes");
  Write("scenes/Small.json", R"J({"nodes": [{"name": "Canvas"}]})J");
  Write("scenes/Broken.json", R"J({"nodes": [ {"name": )J");
  world.SetSceneSource(&Engine::BuildScene);
  std::string error;
  EXPECT_FALSE(world.LoadNow("Nowhere", &error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos);
  EXPECT_FALSE(world.LoadNow("Broken", &error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos);
  EXPECT_FALSE(world.LoadNow("../scenes/Small", &error));
  EXPECT_TRUE(world.LoadNow("Small", &error)) << error;
  EXPECT_EQ(world.sceneName(), "Small");
}

}  // namespace
}  // namespace wd::test
