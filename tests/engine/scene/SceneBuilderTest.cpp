/*
 * Builds node trees from scene and prefab JSON and checks both the trees and the error texts. The
 * fixture points the asset cache at a temporary folder, tests write their prefabs there, and Build
 * passes the scene text from memory under the name "test.json", which then opens its error lines.
 * Bound calls are invoked only after the finished roots have moved into the World. The later tests
 * feed in bad types, inclusion loops, outside paths and oversized trees, and check how few errors
 * come back as well as what they say.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/TestComponents.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/storage/FileFaults.h"
#include "platform/core/Log.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// The asset root, the log sink and the echo setting are shared by the whole process. SetUp changes
// all three and TearDown has to put them back, or later tests would run against a deleted folder.
class SceneBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Journal().clear();
    // The process id keeps test programs running at the same time from writing into, or deleting,
    // each other's folder.
    root = fs::path(::testing::TempDir()) / ("scenes-" + std::to_string(::getpid()));
    fs::create_directories(root / "prefabs");
    Write("prefabs/Badge.json", R"J({"name": "Badge", "children": [{"name": "Needed"}, {"name": "Icon"}],
      "Recorder": {"target": "Icon", "onPoke": [":Recorder.SetValue(3)", "~:Recorder.SetLabel(from badge)"]}})J");
    AssetCache::SetRoot(root.string());
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
    // TearDown does that with the sink kept here.
    previous = Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    Log::SetEcho(false);
  }
  void TearDown() override {
    Log::SetSink(previous);
    Log::SetEcho(true);
    AssetCache::SetRoot(WD_ASSET_DIR);
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a build reads it. The parent folder has to exist already, as opening a stream creates
  // no folders.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  // Each call uses a new builder, so errors do not add up from one build to the next. They are
  // returned by value because the builder ends with the call, while the built nodes stay with the
  // caller in roots.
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
       "set": {"Icon": {"size": [10, 20]}}, "Recorder": {"value": 9, "onPoke+": ["~:Recorder.SetValue(7)"]}}
    ]}]})J",
                            roots);
  // The macro evaluates the streamed part only when the expectation fails, so front() is not
  // called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(roots.size(), 1u);
  Node* canvas = roots[0].get();
  Node* panel = canvas->FindOrNull("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  // "top" puts the anchor in the middle of the upper edge: 0.5 across and 1 up, so y grows upwards
  // here. The position of -20 therefore lies below that edge.
  EXPECT_EQ(panel->rect().anchorMin, (Vec2{0.5f, 1}));
  EXPECT_EQ(panel->rect().pivot, (Vec2{0.5f, 1}));
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, -20}));
  EXPECT_EQ(panel->sizeDelta(), (Vec2{300, 200}));
  // One number in the JSON scales x and y alike and leaves z at 1.
  EXPECT_EQ(panel->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(canvas->sizeDelta(), (Vec2{0, 0}));  // stretched without a size: fills the parent
  auto* rec = panel->GetComponent<Recorder>();
  EXPECT_EQ(rec->value, 4);
  EXPECT_EQ(rec->label, "hi");
  EXPECT_EQ(rec->numbers, (std::vector<int>{1, 2, 3}));
  Node* item = canvas->FindOrNull("Item");
  ASSERT_NE(item, nullptr);
  // Panel names Canvas/Item before Item appears in the text, so a path can be resolved only once
  // the whole tree is there.
  EXPECT_EQ(rec->target.get(), item);
  EXPECT_EQ(item->anchoredPosition(), (Vec2{5, 6}));
  // The prefab gives Icon no size. The 10 by 20 comes from the instance's "set", whose keys are
  // paths below the prefab's root.
  EXPECT_EQ(item->FindOrNull("Icon")->sizeDelta(), (Vec2{10, 20}));
  auto* itemRec = item->GetComponent<Recorder>();
  EXPECT_EQ(itemRec->value, 9);
  EXPECT_EQ(itemRec->target.get(), item->FindOrNull("Icon"));  // prefab paths are relative to its root

  // Bound calls resolve with their arguments.
  for (auto& r : roots) world.AddRoot(std::move(r));
  itemRec->onPoke.Invoke();  // the prefab's calls, then the one the instance appends
  // The value goes from 9, written by the instance, to 3 by the prefab's call and then to 7 by the
  // appended one. With "onPoke+" replacing the list, the label below would not be set; with the
  // appended call first, the value would end as 3.
  EXPECT_EQ(itemRec->value, 7);
  EXPECT_EQ(itemRec->label, "from badge");
  // Panel was built inactive, so it has to be switched on first. Otherwise the check after Hide
  // would hold even if the call had done nothing.
  panel->SetActive(true);
  rec->onPoke.Invoke();
  EXPECT_FALSE(panel->activeSelf());
}

// A prefab that places another prefab (a button inside a dialog) names its own root
// from the inner instance's overrides as "^", while "~" stays the inner root.
TEST_F(SceneBuilderTest, CaretNamesTheRootOfThePrefabThatIncludesTheInstance) {
  // Holder stands between the dialog's root and the button, so "^" cannot pass by merely meaning
  // the parent. The three calls use "^" as the called node, "~", and "^" as an argument to a call
  // on a node named from the scene's root.
  Write("prefabs/Dialog.json", R"J({"name": "Dialog", "Recorder": {}, "children": [
    {"name": "Holder", "children": [
      {"prefab": "prefabs/Badge.json", "name": "ButtonYes",
       "Recorder": {"onPoke+": ["^:Recorder.SetLabel(yes)", "~:Recorder.SetValue(5)", "/Canvas:Recorder.Hide(^)"]}}]}]})J");
  std::vector<std::unique_ptr<Node>> roots;
  const auto errors = Build(R"J({"nodes": [{"name": "Canvas", "Recorder": {}, "children": [
    {"prefab": "prefabs/Dialog.json", "name": "PopUp"}]}]})J",
                            roots);
  ASSERT_TRUE(errors.empty()) << errors.front();
  Node* popUp = roots[0]->FindOrNull("PopUp");
  Node* button = popUp->FindOrNull("Holder/ButtonYes");
  // Only ownership moves into the world. The nodes stay where they are, so popUp and button remain
  // valid, while roots is left holding null pointers.
  for (auto& r : roots) world.AddRoot(std::move(r));
  button->GetComponent<Recorder>()->onPoke.Invoke();
  EXPECT_EQ(popUp->GetComponent<Recorder>()->label, "yes");
  EXPECT_EQ(button->GetComponent<Recorder>()->value, 5);
  EXPECT_FALSE(popUp->activeSelf());

  // An instance written in the scene file itself has no including prefab.
  std::vector<std::unique_ptr<Node>> more;
  // The same path that worked inside Dialog has nothing to refer to here, so it is reported like
  // any other path that finds no node.
  const auto outer = Build(R"J({"nodes": [{"name": "Canvas", "children": [
    {"prefab": "prefabs/Badge.json", "Recorder": {"target": "^"}}]}]})J",
                           more);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_NE(outer[0].find("no node at path \"^\""), std::string::npos) << outer[0];
}

TEST_F(SceneBuilderTest, ProblemsAreReportedWithFileNodeAndFieldAndTheRestStillBuilds) {
  // One JSON node to place below Canvas, and a part of the error it must cause.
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
    // Canvas carries a Recorder so that bindings such as "Canvas:Recorder.Pok" get past finding
    // the node and the component and fail on the operation or its argument. Canvas has no Button,
    // which the "Canvas:Button.Poke" case relies on.
    const std::string scene = std::string(R"J({"nodes": [{"name": "Canvas", "Recorder": {}, "children": [)J") +
                              c.node + "]}]}";
    const auto errors = Build(scene, roots);
    // Exactly one error is wanted: one mistake must not set off follow-up errors. The streamed
    // text checks for an empty list first because this assertion also fails when there is no error
    // at all.
    ASSERT_EQ(errors.size(), 1u) << c.node << (errors.empty() ? "" : "\n" + errors[0]);
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    // rfind from position 0 can match only at the start, so this tests a prefix. The node's name
    // is left without its closing quote so that both "Canvas" and paths such as "Canvas/N" fit.
    EXPECT_EQ(errors[0].rfind("test.json: node \"Canvas", 0), 0u) << errors[0];
    EXPECT_EQ(roots.size(), 1u);
  }
}

TEST_F(SceneBuilderTest, EngineLoadsScenesByNameAndFailsClearlyOnUnknownNames) {
  fs::create_directories(root / "scenes");
  Write("scenes/Small.json", R"J({"nodes": [{"name": "Canvas"}]})J");
  // Cut off in the middle of an object, so it fails in the parser before there is a node to build.
  Write("scenes/Broken.json", R"J({"nodes": [ {"name": )J");
  // The world asks this function for a scene by name, so the errors below travel from the engine's
  // builder through LoadNow into the error string.
  world.SetSceneSource(&Engine::BuildScene);
  std::string error;
  EXPECT_FALSE(world.LoadNow("Nowhere", &error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos);
  EXPECT_FALSE(world.LoadNow("Broken", &error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos);
  // The path leads back to scenes/Small.json, which exists. The refusal is therefore about the
  // form of the name and not about an absent file.
  EXPECT_FALSE(world.LoadNow("../scenes/Small", &error));
  EXPECT_TRUE(world.LoadNow("Small", &error)) << error;
  EXPECT_EQ(world.sceneName(), "Small");
}

// Each of these once threw a JSON type error out of the build and ended the app.
TEST_F(SceneBuilderTest, WrongTypesAreErrorsNamingTheFileAndTheNode) {
  Write("prefabs/List.json", "[1, 2]");
  // The bad child comes before a good one that "set" names, so the case also needs the complaint
  // about the 5 to be the first error reported.
  Write("prefabs/OddChildren.json", R"J({"name": "Odd", "children": [5, {"name": "Icon"}]})J");
  Write("prefabs/NumberChildren.json", R"J({"name": "Num", "children": 5})J");
  const struct {
    const char* node;
    const char* message;
  } cases[] = {
      {R"J({"name": 5})J", "\"name\" is a string, not 5"},
      {R"J({"name": null})J", "\"name\" is a string, not null"},
      {R"J({"prefab": "prefabs/List.json"})J", "a prefab file is one node object"},
      {R"J({"prefab": "prefabs/OddChildren.json", "set": {"Icon": {"size": [1, 2]}}})J", "a node is an object"},
      {R"J({"prefab": "prefabs/NumberChildren.json"})J", "\"children\" is a list"},
      {R"J({"prefab": 5})J", "\"prefab\" is the path of a prefab file"},
      {R"J({"prefab": "prefabs/Badge.json", "set": {"Icon": 5}})J", "is an object of node keys"},
      {R"J({"prefab": "prefabs/Badge.json", "set": [1]})J", "\"set\" is an object of node paths"},
  };
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<Node>> roots;
    const auto errors = Build(std::string(R"J({"nodes": [{"name": "Canvas", "children": [)J") + c.node + "]}]}", roots);
    // Unlike the table of the earlier test, a case here may give more than one error; only the
    // first is compared.
    ASSERT_FALSE(errors.empty()) << c.node;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    // The slash after Canvas demands that the error names the node below it, even where that
    // node's own name is the value of the wrong type.
    EXPECT_EQ(errors[0].rfind("test.json: node \"Canvas/", 0), 0u) << errors[0];
  }
}

TEST_F(SceneBuilderTest, APrefabIncludingItselfIsAnErrorNamingTheChain) {
  // Three self-inclusions in one file separate stopping at once from stopping a level late: the
  // first gives 3 errors, while one more round of expansion would give 9.
  Write("prefabs/Loop.json", R"J({"name": "Loop", "children": [{"prefab": "prefabs/Loop.json"},
    {"prefab": "prefabs/Loop.json"}, {"prefab": "prefabs/Loop.json"}]})J");
  Write("prefabs/A.json", R"J({"name": "A", "children": [{"prefab": "prefabs/B.json"}]})J");
  Write("prefabs/B.json", R"J({"name": "B", "children": [{"name": "Keep"}, {"prefab": "prefabs/A.json"}]})J");
  // The "set" here asks for a node inside the very prefab that cannot be included. The first error
  // must still be about the loop.
  Write("prefabs/SetLoop.json", R"J({"name": "S", "children": [
    {"prefab": "prefabs/SetLoop.json", "set": {"S": {"pos": [1, 1]}}}]})J");
  const struct {
    const char* prefab;
    const char* chain;
  } cases[] = {
      {"prefabs/Loop.json", "prefabs/Loop.json -> prefabs/Loop.json"},
      {"prefabs/A.json", "prefabs/A.json -> prefabs/B.json -> prefabs/A.json"},
      {"prefabs/SetLoop.json", "prefabs/SetLoop.json -> prefabs/SetLoop.json"},
  };
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<Node>> roots;
    const auto errors = Build(std::string(R"J({"nodes": [{"name": "Canvas", "children": [{"prefab": ")J") +
                                  c.prefab + "\"}]}]}",
                              roots);
    ASSERT_FALSE(errors.empty()) << c.prefab;
    EXPECT_NE(errors[0].find("includes itself: " + std::string(c.chain)), std::string::npos) << errors[0];
    EXPECT_LE(errors.size(), 3u) << "one error per inclusion, not an explosion";
  }
  // Here the prefab is the file being built and is not included by a scene. The builder's own file
  // name has to count as the first link of the chain, or each of the three children would be
  // expanded once before the loop was noticed.
  SceneBuilder builder("prefabs/Loop.json");
  Json loop;
  std::string error;
  ASSERT_TRUE(Assets::ReadJson("prefabs/Loop.json", loop, &error)) << error;
  builder.BuildPrefab(loop);
  ASSERT_EQ(builder.errors().size(), 3u);
  EXPECT_NE(builder.errors()[0].find("prefabs/Loop.json -> prefabs/Loop.json"), std::string::npos);
}

TEST_F(SceneBuilderTest, PrefabPathsStayInsideTheAssetFolder) {
  // A real, readable file just outside the asset folder. Without it the first two paths would fail
  // anyway, for being absent.
  std::ofstream(root.parent_path() / "outside.json") << R"J({"name": "Outside"})J";
  // The second path starts inside the folder and then climbs out, so looking at its first part is
  // not enough. Reading /dev/zero never reaches an end, so such a path has to be refused before
  // the file is read.
  for (const char* path : {"../outside.json", "prefabs/../../outside.json", "/dev/zero", "../../../../../dev/zero"}) {
    std::vector<std::unique_ptr<Node>> roots;
    const auto errors = Build(std::string(R"J({"nodes": [{"name": "Canvas", "children": [{"prefab": ")J") + path +
                                  "\"}]}]}",
                              roots);
    ASSERT_EQ(errors.size(), 1u) << path;
    EXPECT_NE(errors[0].find("is not a relative path inside the asset folder"), std::string::npos) << errors[0];
    EXPECT_EQ(roots[0]->FindOrNull("Outside"), nullptr);
  }
  // It lies beside root, so the removal of root in TearDown does not reach it.
  fs::remove(root.parent_path() / "outside.json");
}

TEST_F(SceneBuilderTest, TreeDepthAndNodeCountAreCapped) {
  std::string deep = R"J({"name": "Leaf"})J";
  // Wraps the text from the inside out: 150 rounds around the leaf give 151 levels, well past the
  // limit of 100. The single error expected below shows that the levels beyond it are not each
  // reported.
  for (int level = 0; level < 150; ++level) deep = R"J({"name": "N", "children": [)J" + deep + "]}";
  std::vector<std::unique_ptr<Node>> roots;
  auto errors = Build(R"J({"nodes": [)J" + deep + "]}", roots);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nodes nest deeper than 100 levels"), std::string::npos) << errors[0];

  // Ten of ten of ten...: 10^5 nodes from five small files.
  for (int level = 0; level < 5; ++level) {
    // Fan0 to Fan3 each name the next file ten times, and Fan4 holds ten plain leaves. Built in
    // full, that is 1 + 10 + 100 + 1000 + 10000 + 100000 = 111111 nodes but only six levels, so
    // the node limit is met and the depth limit is not.
    const std::string child = level == 4 ? R"J({"name": "Leaf"})J"
                                         : R"J({"prefab": "prefabs/Fan)J" + std::to_string(level + 1) + R"J(.json"})J";
    std::string children;
    for (int i = 0; i < 10; ++i) children += (i ? ", " : "") + child;
    Write("prefabs/Fan" + std::to_string(level) + ".json", R"J({"name": "Fan", "children": [)J" + children + "]}");
  }
  // The vector still holds what the deep build left, and Build takes it as its output.
  roots.clear();
  errors = Build(R"J({"nodes": [{"prefab": "prefabs/Fan0.json"}]})J", roots);
  // More than half of the nodes would lie beyond the limit, yet only one error may come back: the
  // build has to stop and not complain for each of them.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("more than 50000 nodes"), std::string::npos) << errors[0];
}

TEST_F(SceneBuilderTest, EachPrefabFileIsReadOncePerBuild) {
  std::vector<std::unique_ptr<Node>> roots;
  // The scene text is passed from memory, so the one open expected below is that of Badge.json,
  // although three instances use it.
  FileFaults files;
  const auto errors = Build(R"J({"nodes": [{"name": "Canvas", "children": [{"prefab": "prefabs/Badge.json"},
    {"prefab": "prefabs/Badge.json"}, {"prefab": "prefabs/Badge.json", "set": {"Icon": {"pos": [1, 2]}}}]}]})J",
                            roots);
  EXPECT_TRUE(errors.empty()) << errors[0];
  EXPECT_EQ(files.calls(FileFaults::Kind::Open), 1);
  // Reading the file once must still give three separate instances.
  EXPECT_EQ(roots[0]->children().size(), 3u);
}

}  // namespace
}  // namespace wd::test
