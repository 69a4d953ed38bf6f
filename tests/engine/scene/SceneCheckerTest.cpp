/*
 * Builds a small asset folder that passes the scene checker, then breaks it in various ways and
 * compares the reported problems with the expected text. The fixture writes one scene, one prefab
 * and one animation controller into a temporary folder; the tests add or remove files there and
 * call Check() on the folder as it then stands. They index report.problems directly, so they
 * depend on its order: scenes first, then prefabs, then controllers, with the files of one folder
 * sorted by name. Run() is tested for its printed summary and its exit value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/StorageTestSupport.h"
#include "engine/TestComponents.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneChecker.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// Expects a pop-up layer from the scene roots, wherever it is placed.
class NeedsPopUps : public Component {
 public:
  static void Bind(ClassBinder<NeedsPopUps>& b) { b.Requires("/Canvas/PopUps"); }
};

// Recorder requires a node named Needed, so Canvas, Pic and the Badge prefab each bring one, and
// PopUps is there for the badge's NeedsPopUps. Taking one of them out makes this a broken scene
// and fails AGoodFolderPasses.
constexpr const char* kGoodScene = R"J({"nodes": [
  {"name": "Canvas", "Recorder": {"target": "Canvas/Pic", "onPoke": ["Canvas/Pic:Recorder.SetValue(2)"]},
   "children": [
     {"name": "Needed"},
     {"name": "PopUps"},
     {"name": "Pic", "Image": {"sprite": "art/white.png"}, "Recorder": {}, "children": [{"name": "Needed"}]},
     {"prefab": "prefabs/Badge.json", "name": "Badge"}
   ]}]})J";

// A prefab may require scene nodes ("/..."): they are checked where it is placed.
constexpr const char* kBadgePrefab = R"J({"name": "Badge", "NeedsPopUps": {},
  "Recorder": {"target": "Icon"}, "children": [{"name": "Needed"}, {"name": "Icon"}]})J";

class SceneCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    ComponentRegistry::Register<NeedsPopUps>("NeedsPopUps");
    Log::SetEcho(false);
    for (const char* folder : {"scenes", "prefabs", "art", "animations"})
      fs::create_directories(assets.Path() / folder);
    // kGoodScene shows this sprite; without the copy the good scene would itself report a missing
    // one.
    fs::copy_file(fs::path(WD_ASSET_DIR) / "art/ui/white.png", assets.Path() / "art/white.png");
    Write("scenes/Good.json", kGoodScene);
    Write("prefabs/Badge.json", kBadgePrefab);
    Write("animations/Idle.json", R"J({"states": {"Idle": {"clip": {}}}})J");
  }
  void TearDown() override {
    Log::SetEcho(true);
    // The asset root is static state, so it goes back to the real assets and later tests do not
    // look in this fixture's temporary folder.
    AssetCache::SetRoot(WD_ASSET_DIR);
  }
  void Write(const std::string& file, const std::string& text) { WriteText(assets.Path() / file, text); }
  SceneChecker::Report Check() { return SceneChecker::Check(assets.Path().string()); }

  TempFolder assets;
};

TEST_F(SceneCheckerTest, AGoodFolderPasses) {
  const SceneChecker::Report report = Check();
  // One scene, one prefab and one controller; the copied sprite is not counted.
  EXPECT_EQ(report.files, 3);
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  std::ostringstream out;
  EXPECT_EQ(SceneChecker::Run(assets.Path().string(), out), 0);
  EXPECT_NE(out.str().find("check-scenes: 3 files in " + assets.Path().string() + ", no problems"), std::string::npos);
}

// Each case must cause exactly one problem. That is why the cases about fields, operations and
// targets give their Recorder a Needed child: without it the missing node would be a second
// problem. The sprite case shows that a line logged while loading is attached to the problem, and
// the last case that nodes under an inactive parent are checked too.
TEST_F(SceneCheckerTest, EachKindOfBrokenSceneIsReported) {
  struct Case {
    const char* nodes;  // the children of Canvas beside the good ones
    const char* problem;
  } cases[] = {
      {R"J({"name": "N", "Nope": {}})J",
       "scenes/Broken.json: node \"Canvas/N\", Nope: unknown component type \"Nope\""},
      {R"J({"name": "N", "Recorder": {"vale": 1}, "children": [{"name": "Needed"}]})J", "Recorder.vale: unknown field"},
      {R"J({"name": "N", "Recorder": {"onPoke": ["Canvas/N:Recorder.Pok"]}, "children": [{"name": "Needed"}]})J",
       "Recorder has no bindable operation \"Pok\""},
      {R"J({"name": "N", "Recorder": {"onPoke": ["Canvas/N:Recorder.SetValue(abc)"]}, "children": [{"name": "Needed"}]})J",
       "SetValue takes an int, not \"abc\""},
      {R"J({"name": "N", "Recorder": {"target": "Canvas/Missing"}, "children": [{"name": "Needed"}]})J",
       "no node at path \"Canvas/Missing\""},
      {R"J({"name": "N", "Image": {"sprite": "art/missing.png"}})J",
       "missing sprite \"art/missing.png\"\n    logged: Png: cannot load "},
      {R"J({"name": "N", "Recorder": {}})J",
       "scenes/Broken.json: node \"Canvas/N\": Recorder requires the node \"Needed\", which is missing"},
      {R"J({"name": "N", "active": false, "children": [{"name": "Deep", "Recorder": {}}]})J",
       "node \"Canvas/N/Deep\": Recorder requires the node \"Needed\""},
  };
  for (const Case& c : cases) {
    // The file name stays the same, so a case replaces the one before it and its problem cannot
    // leak into the next count.
    Write("scenes/Broken.json",
          std::string(R"J({"nodes": [{"name": "Canvas", "children": [{"name": "PopUps"}, )J") + c.nodes + "]}]}");
    const SceneChecker::Report report = Check();
    // An assertion, not an expectation, because the next line reads problems[0]. On a wrong count
    // the message shows the first two problems found.
    ASSERT_EQ(report.problems.size(), 1u) << c.nodes << (report.problems.empty() ? "" : "\n" + report.problems[0])
                                          << (report.problems.size() > 1 ? "\n" + report.problems[1] : "");
    EXPECT_NE(report.problems[0].find(c.problem), std::string::npos) << report.problems[0];
  }
}

TEST_F(SceneCheckerTest, ProblemsOfPrefabsControllersAndUnreadableFilesAreReportedAndFailTheRun) {
  // Placed in a scene without "Canvas/PopUps", the badge misses its scene node.
  Write("scenes/NoPopUps.json", R"J({"nodes": [{"name": "Canvas", "children": [{"prefab": "prefabs/Badge.json"}]}]})J");
  Write("prefabs/Broken.json", R"J({"name": "Item", "Recorder": {"target": "Icon"}})J");
  Write("scenes/Garbled.json", R"J({"nodes": [ {"name": )J");
  Write("animations/Broken.json", R"J({"states": {}})J");
  const SceneChecker::Report report = Check();
  // The 3 files from SetUp plus the 4 written above; Garbled.json counts although it cannot be
  // parsed.
  EXPECT_EQ(report.files, 7);
  // Four bad files give five problems, because prefabs/Broken.json has two: its target Icon and
  // its required node Needed are both missing.
  ASSERT_EQ(report.problems.size(), 5u);
  EXPECT_NE(report.problems[0].find("scenes/Garbled.json"), std::string::npos) << report.problems[0];
  EXPECT_NE(report.problems[0].find("not valid JSON"), std::string::npos) << report.problems[0];
  // The placement gives no name, so the node goes by the name in the prefab, Badge.
  EXPECT_NE(report.problems[1].find("scenes/NoPopUps.json: node \"Canvas/Badge\": NeedsPopUps requires the node "
                                    "\"/Canvas/PopUps\""),
            std::string::npos)
      << report.problems[1];
  EXPECT_NE(report.problems[2].find("prefabs/Broken.json: node \"Item\", Recorder.target: no node at path \"Icon\""),
            std::string::npos)
      << report.problems[2];
  EXPECT_NE(report.problems[3].find("prefabs/Broken.json: node \"Item\": Recorder requires the node \"Needed\""),
            std::string::npos)
      << report.problems[3];
  EXPECT_NE(report.problems[4].find("animations/Broken.json\": \"states\" must be an object with at least one state"),
            std::string::npos)
      << report.problems[4];
  std::ostringstream out;
  // The result is 1 for a run with problems, not their number: five of them still give 1.
  EXPECT_EQ(SceneChecker::Run(assets.Path().string(), out), 1);
  EXPECT_NE(out.str().find(", 5 problems\n"), std::string::npos) << out.str();
}

TEST_F(SceneCheckerTest, HostileFilesAreProblemsNotCrashes) {
  // 200,000 arrays inside each other, far beyond the 256 levels the checker accepts; a parser that
  // recursed without a limit could exhaust the stack here.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  Write("scenes/DeepField.json", R"J({"nodes": [{"name": "Canvas", "Recorder": {"value": )J" + deep + "}}]}");
  Write("scenes/NumberName.json", R"J({"nodes": [{"name": 5}]})J");
  Write("prefabs/List.json", "[1, 2]");
  // 5 << 20 is 5,242,880 characters of padding, so only the size is wrong: the JSON itself is well
  // formed.
  Write("scenes/Huge.json", R"J({"nodes": [], "padding": ")J" + std::string(5 << 20, 'x') + "\"}");
  const SceneChecker::Report report = Check();
  // One problem per bad file. Huge.json comes second and NumberName.json third because of the
  // order by name, not the order of writing.
  ASSERT_EQ(report.problems.size(), 4u);
  EXPECT_NE(report.problems[0].find("scenes/DeepField.json: "), std::string::npos) << report.problems[0];
  EXPECT_NE(report.problems[0].find("values nest deeper than 256 levels"), std::string::npos) << report.problems[0];
  EXPECT_NE(report.problems[1].find("larger than the limit"), std::string::npos) << report.problems[1];
  EXPECT_NE(report.problems[2].find("scenes/NumberName.json: node"), std::string::npos) << report.problems[2];
  EXPECT_NE(report.problems[3].find("prefabs/List.json"), std::string::npos) << report.problems[3];
}

TEST_F(SceneCheckerTest, AFolderWithoutScenesFails) {
  fs::remove_all(assets.Path() / "scenes");
  const SceneChecker::Report report = Check();
  // The missing folder is one problem; the prefab and the controller that are still there add
  // none.
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("no scenes folder"), std::string::npos);
}

}  // namespace
}  // namespace wd::test
