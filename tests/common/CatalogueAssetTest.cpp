/*
 * Checks how a JSON catalogue becomes typed data: each test writes a file below a temporary asset
 * root, loads it and looks at the result and the list of problems. A faulty field costs only
 * itself, whereas an absent or malformed file gives a null result. Problems are cached along with
 * the data, so a second read reports the same. The last test goes through SceneBuilder, whose
 * errors take in those of the catalogue a scene names.
 */
#include "common/CatalogueAsset.h"

#include <filesystem>
#include <fstream>

#include "GameTestSupport.h"
#include "dressup/BrideDressUpData.h"
#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// An asset folder of its own, with one picture and the catalogues a test writes.
class CatalogueAssetTest : public GameFixture {
 protected:
  // The folders come first because neither copy_file nor an output stream creates missing
  // directories.
  CatalogueAssetTest() {
    fs::create_directories(assets.Path() / "art");
    fs::create_directories(assets.Path() / "data");
    fs::copy_file(fs::path(WD_ASSET_DIR) / "art/ui/white.png", assets.Path() / "art/white.png");
    AssetCache::SetRoot(assets.Path().string());
  }
  // The root is static state and would carry over into the next test. This body runs before
  // `assets` is destroyed, so the cache lets go of the folder first.
  ~CatalogueAssetTest() override { AssetCache::SetRoot(WD_ASSET_DIR); }

  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the test loads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(assets.Path() / "data" / name) << text; }
  // Whether one of `problems` contains every one of `parts`.
  static bool Reported(const std::vector<std::string>& problems, std::initializer_list<std::string_view> parts) {
    for (const std::string& problem : problems) {
      bool all = true;
      for (std::string_view part : parts) all = all && problem.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  TempFolder assets;
};

TEST_F(CatalogueAssetTest, ACatalogueIsReadOnceWithItsPicturesAndComments) {
  Write("Good.json", R"J(// a comment, as in scene files
    { "selectedGirlIndex": 1,
      "characters": [ {}, { "face": "art/white.png", "defaultHair": { "frontHair": "art/white.png" } } ],
      "dresses": [ { "sprite": "art/white.png", "unlocked": true }, { "sprite": "art/white.png" } ] })J");
  std::vector<std::string> problems;
  const auto data = CatalogueAsset::Load<BrideDressUpData>("data/Good.json", problems);
  ASSERT_TRUE(data);
  // The message is evaluated only when the check fails, that is when the list has a first entry.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(data->selectedGirlIndex, 1);
  EXPECT_TRUE(data->characters[1].face);
  EXPECT_TRUE(data->characters[1].defaultHair);
  // An empty object leaves the optional hairstyle unset, while a front layer alone is enough to
  // create one.
  EXPECT_FALSE(data->characters[0].defaultHair);
  EXPECT_TRUE(data->dresses[0].unlocked);
  EXPECT_FALSE(data->dresses[1].unlocked);
  EXPECT_EQ(data->dresses[0].sprite, data->dresses[1].sprite);  // shared art
  // This compares pointers, not contents: both overloads share one cache, so whoever wants to
  // change a catalogue must copy it.
  EXPECT_EQ(CatalogueAsset::Load<BrideDressUpData>("data/Good.json"), data);
}

TEST_F(CatalogueAssetTest, ProblemsNameTheFileAndTheRestIsStillRead) {
  Write("Bad.json", R"J({ "dresess": [],
      "dresses": [ { "sprite": "art/missing.png", "unlocked": "yes" }, { "sprite": "art/white.png" } ],
      "characters": [ { "face": "Canvas/Face" } ] })J");
  std::vector<std::string> problems;
  const auto data = CatalogueAsset::Load<BrideDressUpData>("data/Bad.json", problems);
  ASSERT_TRUE(data);
  EXPECT_TRUE(Reported(problems, {"data/Bad.json", "unknown field \"dresess\""}));
  EXPECT_TRUE(Reported(problems, {"data/Bad.json", "missing sprite \"art/missing.png\""}));
  EXPECT_TRUE(Reported(problems, {"data/Bad.json", "Canvas/Face"}));
  // The dress with the missing picture keeps its place, so the positions of the items after it do
  // not shift.
  EXPECT_EQ(data->dresses.size(), 2u);
  EXPECT_TRUE(data->dresses[1].sprite);
  // A cached catalogue reports its problems again to every reader.
  std::vector<std::string> again;
  CatalogueAsset::Load<BrideDressUpData>("data/Bad.json", again);
  EXPECT_EQ(again, problems);
}

TEST_F(CatalogueAssetTest, AMissingOrMalformedFileGivesNoCatalogue) {
  Write("Broken.json", "{ \"dresses\": [ ");
  for (const char* path : {"data/Nowhere.json", "data/Broken.json"}) {
    std::vector<std::string> problems;
    EXPECT_FALSE(CatalogueAsset::Load<BrideDressUpData>(path, problems)) << path;
    EXPECT_TRUE(Reported(problems, {path})) << path;
  }
  // Without a list to fill, the overload puts the problem in the log.
  EXPECT_FALSE(CatalogueAsset::Load<BrideDressUpData>("data/Nowhere.json"));
  EXPECT_TRUE(log.Has("missing catalogue file"));
}

TEST_F(CatalogueAssetTest, ASceneFieldReportsItsCataloguesProblems) {
  Write("Bad.json", R"J({ "hairs": [ { "frontHair": "art/gone.png" } ] })J");
  SceneBuilder builder("Test.json");
  const auto root = builder.BuildPrefab(Json::parse(
      R"J({ "name": "Canvas", "BrideDressUpGameManager": { "data": "data/Bad.json" } })J"));
  EXPECT_TRUE(Reported(builder.errors(), {"data/Bad.json", "missing sprite \"art/gone.png\""}));

  // A builder of its own, so the errors from the first prefab cannot satisfy this check.
  SceneBuilder wrongKind("Test.json");
  wrongKind.BuildPrefab(Json::parse(R"J({ "name": "Canvas", "BrideDressUpGameManager": { "data": 3 } })J"));
  EXPECT_TRUE(Reported(wrongKind.errors(), {"catalogue path"}));
}

}  // namespace
}  // namespace wd::test
