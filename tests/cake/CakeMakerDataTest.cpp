/*
 * Checks how the unlock flags of the cake parts come from the shipped catalogue, from stored
 * preferences, and back into them. A list is stored under its own key as indexes that each end in
 * a comma. The tests read the flags through the outfit table rather than the data's fields, so a
 * key tied to the wrong list shows up as well.
 */
#include "cake/CakeMakerData.h"

#include "cake/CakeOutfit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "common/CatalogueAsset.h"
#include "engine/assets/AssetCache.h"
#include "platform/storage/Prefs.h"

namespace wd::test {
namespace {

using Flags = std::vector<bool>;

// The unlock flags of every list, with the list's unlock key, in the outfit table's order.
std::vector<std::pair<std::string_view, Flags>> AllFlags(CakeMakerData data) {
  std::vector<std::pair<std::string_view, Flags>> all;
  for (const auto& row : CakeOutfit::Rows().rows())
    for (const auto& list : row.lists) {
      // A list without an unlock key has nothing stored for it, so it is left out of the
      // comparison.
      if (list.unlockKey.empty()) continue;
      Flags flags;
      for (int i = 0; i < list.count(data); ++i) flags.push_back(list.unlocked(data, i));
      all.emplace_back(list.unlockKey, flags);
    }
  return all;
}

// Five locked parts in every list.
CakeMakerData SmallCatalogue() {
  CakeMakerData data;
  // The braces hold pointers to members, which must all have one type for the loop to compile, so
  // a list of another type cannot simply be added here.
  for (auto list : {&CakeMakerData::cakeLayers, &CakeMakerData::cakeBases, &CakeMakerData::cakeDecorations,
                    &CakeMakerData::cakeRings, &CakeMakerData::cakeFigures, &CakeMakerData::cakeFlowers,
                    &CakeMakerData::cakeRibbons, &CakeMakerData::cakeToppings})
    (data.*list).resize(5);
  return data;
}

class CakeMakerDataTest : public GameFixture {};

TEST_F(CakeMakerDataTest, TheCatalogueFileStartsTheRingsAndFiguresHiddenAndLocksEveryThirdAndTheLastPart) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  std::vector<std::string> problems;
  const CataloguePtr<CakeMakerData> data = CatalogueAsset::Load<CakeMakerData>("data/CakeMakerData.json", problems);
  ASSERT_TRUE(data);
  // The message is evaluated only when the check fails, so front is not called on an empty vector.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_TRUE(data->defaultCakeLayerSprite && data->defaultCakeBaseSprite && data->defaultCakeToppingSprite &&
              data->defaultCake3rdLayerDecorationSprite && data->defaultCakeFlowersSprite);
  EXPECT_FALSE(data->defaultCakeRingSprite);
  EXPECT_FALSE(data->defaultFiguresSprite);
  // Six parts in each list: indexes 2 and 5 are the third ones, and 5 is also the last.
  for (const auto& [key, flags] : AllFlags(*data))
    EXPECT_EQ(flags, (Flags{true, true, false, true, true, false})) << key;
}

TEST_F(CakeMakerDataTest, EachUnlockListSetsOnlyTheFlagsItNamesInItsOwnList) {
  struct Case {
    const char* text;
    Flags expected;
  };
  // Only a whole number followed by a comma and within the five parts sets a flag. For example,
  // 0,2, sets the flags 0 and 2.
  const std::vector<Case> cases = {
      {"0,2,", {true, false, true, false, false}},
      {"4", Flags(5, false)},              // nothing before a comma
      {"9,", Flags(5, false)},             // past the end
      {"", Flags(5, false)},
      {"1,x,3,", {false, true, false, true, false}},  // a piece that is no number is skipped
  };
  for (std::string_view storedKey : CakeOutfit::Rows().UnlockKeys()) {
    for (const Case& c : cases) {
      // Removes the string stored under the previous key, which would otherwise unlock parts in a
      // second list.
      Prefs::DeleteAll();
      Prefs::SetString(storedKey, c.text);
      CakeMakerData data = SmallCatalogue();
      data.cakeRings[4].unlocked = true;  // the data's own unlock stays whatever is stored
      data.LoadDataFromPrefs();
      for (const auto& [key, flags] : AllFlags(data)) {
        // The case's flags are expected only in the list whose key was stored, and all others stay
        // locked. Ring 4 is added on top, so 0,2, stored for the rings gives true, false, true,
        // false, true.
        Flags expected = key == storedKey ? c.expected : Flags(5, false);
        if (key == "UnlockedRings") expected[4] = true;
        EXPECT_EQ(flags, expected) << "\"" << c.text << "\" under " << storedKey << ", read into " << key;
      }
    }
  }
}

TEST_F(CakeMakerDataTest, SavingWritesEveryListWithoutCommittingAndReadsBackAlike) {
  CakeMakerData data = SmallCatalogue();
  data.cakeLayers[0].unlocked = data.cakeLayers[3].unlocked = true;
  data.cakeToppings[4].unlocked = true;
  data.SaveUnlockedDataToPrefs();
  EXPECT_EQ(Prefs::GetString("UnlockedLayers"), "0,3,");
  EXPECT_EQ(Prefs::GetString("UnlockedToppings"), "4,");
  EXPECT_TRUE(Prefs::HasKey("UnlockedFigures"));
  // The fallback text differs from what is expected, so a missing key could not pass for a stored
  // empty list.
  EXPECT_EQ(Prefs::GetString("UnlockedFigures", "?"), "");
  // A new store reads the file itself, while the checks above read the values held in memory.
  EXPECT_FALSE(PrefStore(prefs.File()).HasKey("UnlockedLayers")) << "saving commits nothing";

  // Starts again with everything locked, so each flag that matches must have come from the saved
  // strings.
  CakeMakerData restored = SmallCatalogue();
  restored.LoadDataFromPrefs();
  EXPECT_EQ(AllFlags(restored), AllFlags(data));
}

}  // namespace
}  // namespace wd::test
