/*
 * Checks the bride's catalogue in two forms: the shipped JSON, loaded once and shared, and a small
 * hand-made one whose flags are easy to predict. Unlock flags and the chosen girl start as
 * configured, are then changed by what the preferences hold, and go back as one comma-ended list
 * of positions per category. The helpers turn each list into a set of unlocked positions, so that
 * one comparison shows both missing and surplus unlocks. Loading only ever adds unlocks, so the
 * tests take a fresh catalogue wherever an earlier load would blur the result.
 */
#include "dressup/BrideDressUpData.h"

#include <map>
#include <set>

#include "GameTestSupport.h"
#include "common/CatalogueAsset.h"
#include "dressup/BrideOutfit.h"
#include "engine/assets/AssetCache.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"

namespace wd::test {
namespace {

// Positions whose flag is set.
template <class Item>
std::set<int> Unlocked(const std::vector<Item>& items) {
  // A set makes the comparison independent of order and lets a failure print the positions
  // themselves.
  std::set<int> positions;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i].unlocked) positions.insert(i);
  return positions;
}

// Every list of a catalogue as its unlocked positions, by the list's unlock key.
std::map<std::string_view, std::set<int>> UnlockedByKey(const BrideDressUpData& d) {
  // The keys are written out here instead of being taken from the outfit rows, so a row tied to
  // the wrong list shows up as a mismatch. A new category needs an entry here too.
  return {{"GirlDressesUnlocked", Unlocked(d.dresses)},
          {"GirlBraceletsUnlocked", Unlocked(d.bracelets)},
          {"GirlEarringsUnlocked", Unlocked(d.earrings)},
          {"GirlShoesUnlocked", Unlocked(d.shoes)},
          {"GirlTiarasUnlocked", Unlocked(d.tiaras)},
          {"GirlBouquetsUnlocked", Unlocked(d.bouquets)},
          {"GirlHairsUnlocked", Unlocked(d.hairs)},
          {"GirlNecklacesUnlocked", Unlocked(d.necklaces)},
          {"GirlVeilsUnlocked", Unlocked(d.veils)}};
}

// Four items in every list, only item 1 unlocked as configured; three girls.
BrideDressUpData SmallCatalogue() {
  // Item 1 is neither first nor last, so a lost configured flag and an unlock at either end can be
  // told apart. Girl 1 likewise differs from a plain zero.
  BrideDressUpData d;
  d.selectedGirlIndex = 1;
  d.characters.resize(3);
  d.dresses.resize(4);
  d.bracelets.resize(4);
  d.earrings.resize(4);
  d.shoes.resize(4);
  d.tiaras.resize(4);
  d.veils.resize(4);
  d.bouquets.resize(4);
  d.hairs.resize(4);
  d.necklaces.resize(4);
  d.dresses[1].unlocked = d.bracelets[1].unlocked = d.earrings[1].unlocked = d.shoes[1].unlocked = true;
  d.tiaras[1].unlocked = d.veils[1].unlocked = d.bouquets[1].unlocked = d.hairs[1].unlocked = true;
  d.necklaces[1].unlocked = true;
  return d;
}

class BrideDressUpDataTest : public GameFixture {
 protected:
  BrideDressUpDataTest() { AssetCache::SetRoot(WD_ASSET_DIR); }
  // Built anew for each test, since the test framework creates a fresh fixture object every time.
  BrideDressUpData catalogue = SmallCatalogue();
};

// Guards the data file itself: an edit that drops a picture, changes a list's length or locks
// other items fails here.
TEST_F(BrideDressUpDataTest, TheShippedCatalogueIsCompleteAndLocksByTheRule) {
  std::vector<std::string> problems;
  const CataloguePtr<BrideDressUpData> data = CatalogueAsset::Load<BrideDressUpData>("data/BrideDressUpData.json", problems);
  ASSERT_TRUE(data);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(data->characters.size(), 6u);
  EXPECT_EQ(data->dresses.size(), 9u);
  EXPECT_EQ(data->hairs.size(), 9u);
  for (const auto& [key, unlocked] : UnlockedByKey(*data)) {
    const int count = key == "GirlDressesUnlocked" || key == "GirlHairsUnlocked" ? 9 : 6;
    std::set<int> expected;
    // Every third item and the last one are locked. Nine items leave 0, 1, 3, 4, 6 and 7 unlocked;
    // six items leave 0, 1, 3 and 4.
    for (int i = 0; i < count; ++i)
      if (i % 3 != 2 && i != count - 1) expected.insert(i);
    EXPECT_EQ(unlocked, expected) << key;
  }
  // At least one hairstyle must lack a back layer, because the figure hides its back hair for such
  // a style.
  int shortStyles = 0;
  for (const Hair& hair : data->hairs) shortStyles += hair.backHair ? 0 : 1;
  EXPECT_GT(shortStyles, 0);
  for (const BrideGirl& girl : data->characters) {
    EXPECT_TRUE(girl.torso && girl.face && girl.eyebrow && girl.mouth && girl.eye && girl.defaultHair);
  }
  // Defaults may be empty for these accessories, unlike the body pictures and the hair checked
  // above. Code that shows a default has to cope with none.
  EXPECT_FALSE(data->characters[3].defaultVeil);
  EXPECT_FALSE(data->characters[0].defaultBracelet);
  // Loaded once, shared after.
  EXPECT_EQ(CatalogueAsset::Load<BrideDressUpData>("data/BrideDressUpData.json"), data);
}

// The shared asset is const, so a scene changes its own copy. A flag, a list's length and a nested
// default item are each changed to show that none of them reaches the asset.
TEST_F(BrideDressUpDataTest, AWorkingCopyIsDeep) {
  const auto asset = std::make_shared<const BrideDressUpData>(SmallCatalogue());
  BrideDressUpData copy = *asset;
  copy.dresses[2].unlocked = true;
  copy.hairs.push_back({});
  copy.characters[0].defaultShoes.unlocked = true;
  EXPECT_FALSE(asset->dresses[2].unlocked);
  EXPECT_EQ(asset->hairs.size(), 4u);
  EXPECT_FALSE(asset->characters[0].defaultShoes.unlocked);
}

TEST_F(BrideDressUpDataTest, AnUnlockListSetsOnlyTheFlagsItNames) {
  struct Case {
    const char* stored;  // nullptr: no key
    std::set<int> unlocked;
  } cases[] = {
      {nullptr, {1}},      // absent: as configured
      {"", {1}},           // the empty list unlocks nothing
      {"0,3,", {0, 1, 3}}, // configured flags are never cleared
      {"2,5", {1, 2}},     // text after the last comma is ignored
      {"7,4,", {1}},       // positions past the end match nothing
      {"x,,2,", {1, 2}},   // pieces that are no numbers are skipped
  };
  for (const Case& c : cases) {
    // Both the catalogue and the key start over for each case; otherwise unlocks from an earlier
    // string would remain.
    BrideDressUpData d = SmallCatalogue();
    Prefs::DeleteKey("GirlDressesUnlocked");
    if (c.stored) Prefs::SetString("GirlDressesUnlocked", c.stored);
    d.LoadDataFromPrefs();
    EXPECT_EQ(Unlocked(d.dresses), c.unlocked) << (c.stored ? c.stored : "(absent)");
  }
  // These are the two pieces of the last case: "x" and the empty text between its two commas. The
  // 2 after them is still read.
  EXPECT_TRUE(log.Has("skipped 2 pieces that are not a whole number (the first: \"x\")"));
}

TEST_F(BrideDressUpDataTest, EachListReadsItsOwnKey) {
  // One key at a time holds "3,", so exactly one list may become {1, 3} and the others must stay
  // {1}. Two lists with exchanged keys would fail in both rounds.
  for (std::string_view key : BrideOutfit::Rows().UnlockKeys()) {
    BrideDressUpData d = SmallCatalogue();
    for (std::string_view other : BrideOutfit::Rows().UnlockKeys()) Prefs::DeleteKey(other);
    Prefs::SetString(key, "3,");
    d.LoadDataFromPrefs();
    for (const auto& [listKey, unlocked] : UnlockedByKey(d))
      EXPECT_EQ(unlocked, (listKey == key ? std::set<int>{1, 3} : std::set<int>{1})) << key << " -> " << listKey;
  }
}

TEST_F(BrideDressUpDataTest, AStoredGirlOutsideTheListIsIgnored) {
  catalogue.LoadDataFromPrefs();
  EXPECT_EQ(catalogue.selectedGirlIndex, 1);  // no key: as configured
  Prefs::SetInt(PrefKeys::kSelectedGirl, 2);
  catalogue.LoadDataFromPrefs();
  EXPECT_EQ(catalogue.selectedGirlIndex, 2);
  EXPECT_EQ(catalogue.ChosenGirl(), &catalogue.characters[2]);

  // Valid positions are 0 to 2: 3 is the first one past the end, -1 lies just before the start and
  // 100 is far outside.
  for (int stored : {3, -1, 100}) {
    BrideDressUpData d = SmallCatalogue();
    Prefs::SetInt(PrefKeys::kSelectedGirl, stored);
    // Without clearing, a message from an earlier round could satisfy the check below.
    log.Clear();
    d.LoadDataFromPrefs();
    EXPECT_EQ(d.selectedGirlIndex, 1) << stored;
    EXPECT_TRUE(log.Has("\"SelectedGirl\" holds " + std::to_string(stored))) << stored;
  }
  // Text where a number belongs also leaves the configured girl in place.
  Prefs::SetString(PrefKeys::kSelectedGirl, "two");
  BrideDressUpData d = SmallCatalogue();
  d.LoadDataFromPrefs();
  EXPECT_EQ(d.selectedGirlIndex, 1);

  // The index is still 1 here, so the lookup has to check it against the list and return null
  // instead of reading past the end.
  d.characters.clear();
  EXPECT_EQ(d.ChosenGirl(), nullptr);
}

TEST_F(BrideDressUpDataTest, SavingWritesEveryListAndCommits) {
  BrideDressUpData none;
  none.dresses.resize(3);
  none.SaveUnlockedDataToPrefs();
  // A second store opened on the same file sees just what was written to disk, not values still
  // held in memory.
  const PrefStore committed(prefs.File());
  for (std::string_view key : BrideOutfit::Rows().UnlockKeys()) {
    EXPECT_TRUE(committed.HasKey(key)) << key;
    // An empty list is written as an empty string. The fallback "?" would appear if the key were
    // missing.
    EXPECT_EQ(committed.GetString(key, "?"), "") << key;
  }

  // Position 3 joins the configured 1, giving "1,3,", and veil 0 joins 1. The comma after the last
  // number matters, since loading ignores text that has none behind it.
  catalogue.dresses[3].unlocked = true;
  catalogue.veils[0].unlocked = true;
  catalogue.SaveUnlockedDataToPrefs();
  EXPECT_EQ(PrefStore(prefs.File()).GetString("GirlDressesUnlocked"), "1,3,");
  BrideDressUpData restored;
  // Loading sets flags on existing items and does not create any, so the lists need their length
  // first. They start fully locked, so each unlock seen below came from the preferences.
  restored.dresses.resize(4);
  restored.veils.resize(4);
  restored.LoadDataFromPrefs();
  EXPECT_EQ(Unlocked(restored.dresses), (std::set<int>{1, 3}));
  EXPECT_EQ(Unlocked(restored.veils), (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace wd::test
