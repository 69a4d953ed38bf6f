/*
 * Checks how the groom catalogue and the stored preferences combine into one set of unlock flags
 * and one chosen groom. The first test reads the real JSON asset; the others build a small
 * catalogue in memory, store strings or numbers in Prefs, and load or save through the catalogue.
 * A table pairs each preference key with a reader of its list's flags, so one loop can compare all
 * lists and catch a key wired to the wrong one.
 */
#include "dressup/GroomDressUpData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "common/CatalogueAsset.h"
#include "engine/assets/AssetCache.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"

namespace wd::test {
namespace {

// The unlock flags of one of the catalogue's lists, whatever its item type.
struct ListOf {
  std::string_view key;
  std::function<std::vector<bool>(const GroomDressUpData&)> flags;
};

// The member pointer lets one template serve lists with different item types; the lambda keeps it
// and applies it to whichever catalogue is passed later.
template <class Item>
ListOf List(std::string_view key, std::vector<Item> GroomDressUpData::*list) {
  return {key, [list](const GroomDressUpData& data) {
            std::vector<bool> flags;
            for (const Item& item : data.*list) flags.push_back(item.unlocked);
            return flags;
          }};
}

const std::vector<ListOf>& Lists() {
  static const std::vector<ListOf> lists = {
      List("GroomJacketsUnlocked", &GroomDressUpData::jackets),
      List("GroomPantsUnlocked", &GroomDressUpData::pants),
      List("GroomShirtsUnlocked", &GroomDressUpData::shirts),
      List("GroomTiesUnlocked", &GroomDressUpData::ties),
      List("GroomFlowersUnlocked", &GroomDressUpData::flowers),
      List("GroomShoesUnlocked", &GroomDressUpData::shoes),
      List("GroomBowtiesUnlocked", &GroomDressUpData::bowties),
  };
  return lists;
}

// Three grooms, and four locked items in every list.
GroomDressUpData SmallCatalogue() {
  GroomDressUpData data;
  data.selectedGroomIndex = 1;
  data.characters.resize(3);
  // A braced list deduces a single pointer type, so it can hold only lists that share an item
  // type; shoes are resized separately.
  for (auto* list : {&data.jackets, &data.pants, &data.shirts, &data.ties, &data.flowers, &data.bowties})
    list->resize(4);
  data.shoes.resize(4);
  return data;
}

class GroomDressUpDataTest : public GameFixture {};

TEST_F(GroomDressUpDataTest, TheCatalogueFileHoldsFourGroomsAndLocksEveryThirdAndTheLastItem) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  std::vector<std::string> problems;
  const CataloguePtr<GroomDressUpData> data = CatalogueAsset::Load<GroomDressUpData>("data/GroomDressUpData.json", problems);
  ASSERT_TRUE(data);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(data->characters.size(), 4u);
  for (const Groom& groom : data->characters) {
    EXPECT_TRUE(groom.head && groom.leftHand && groom.rightHand && groom.defaultShoes.Shoes);
    // Comparing the negated pointers works as an exclusive or: with both set, or both null, the
    // two sides are equal and the check fails.
    EXPECT_NE(!groom.defaultTie, !groom.defaultBowTie) << "each groom wears a tie or a bow tie";
  }
  // Positions count from 0, so the locked ones are 2 and 5. Comparing whole vectors checks the
  // length too.
  const std::vector<bool> sixWithTwoAndFiveLocked = {true, true, false, true, true, false};
  for (const ListOf& list : Lists()) EXPECT_EQ(list.flags(*data), sixWithTwoAndFiveLocked) << list.key;
}

TEST_F(GroomDressUpDataTest, EachUnlockListUnlocksOnlyItsOwnList) {
  for (const ListOf& stored : Lists()) {
    // Without this, the key stored in the previous turn would unlock its list again and blur the
    // result.
    Prefs::DeleteAll();
    Prefs::SetString(stored.key, "1,3,9,");  // 9 lies past the end
    GroomDressUpData data = SmallCatalogue();
    data.LoadDataFromPrefs();
    for (const ListOf& list : Lists()) {
      // With four items, "1,3,9," sets positions 1 and 3 and nothing else; the other six lists
      // must stay fully locked.
      const std::vector<bool> expected =
          list.key == stored.key ? std::vector<bool>{false, true, false, true} : std::vector<bool>(4, false);
      EXPECT_EQ(list.flags(data), expected) << stored.key << " read into " << list.key;
    }
  }
}

// Loading only adds unlocks: "2," does not mention tie 0, yet tie 0 keeps the flag it had before
// the load.
TEST_F(GroomDressUpDataTest, AStoredListNeverLocksAConfiguredUnlockedItem) {
  GroomDressUpData data = SmallCatalogue();
  data.ties[0].unlocked = true;
  Prefs::SetString("GroomTiesUnlocked", "2,");
  data.LoadDataFromPrefs();
  EXPECT_TRUE(data.ties[0].unlocked);
  EXPECT_TRUE(data.ties[2].unlocked);
}

TEST_F(GroomDressUpDataTest, OnlyAStoredGroomOfTheListIsTaken) {
  struct Case {
    std::function<void()> store;
    // SmallCatalogue starts at groom 1, so 1 also shows that a stored value was ignored.
    int expected;
    bool logged;
  };
  const std::vector<Case> cases = {
      {[] {}, 1, false},
      {[] { Prefs::SetInt(PrefKeys::kSelectedGroom, 2); }, 2, false},
      {[] { Prefs::SetInt(PrefKeys::kSelectedGroom, 0); }, 0, false},
      {[] { Prefs::SetInt(PrefKeys::kSelectedGroom, 3); }, 1, true},
      {[] { Prefs::SetInt(PrefKeys::kSelectedGroom, -1); }, 1, true},
      {[] { Prefs::SetString(PrefKeys::kSelectedGroom, "two"); }, 1, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Prefs::DeleteAll();
    log.Clear();
    cases[i].store();
    GroomDressUpData data = SmallCatalogue();
    data.LoadDataFromPrefs();
    EXPECT_EQ(data.selectedGroomIndex, cases[i].expected) << "case " << i;
    EXPECT_EQ(log.Has("\"SelectedGroom\" holds"), cases[i].logged) << "case " << i;
    // Compares addresses: the chosen groom is the element inside this catalogue, not a copy.
    EXPECT_EQ(data.ChosenGroom(), &data.characters[cases[i].expected]) << "case " << i;
  }
}

TEST_F(GroomDressUpDataTest, SavingWritesEveryListWithoutCommitting) {
  GroomDressUpData data = SmallCatalogue();
  data.jackets[3].unlocked = true;
  data.ties[0].unlocked = data.ties[2].unlocked = true;
  data.bowties[1].unlocked = true;
  data.SaveUnlockedDataToPrefs();

  // Positions are written in ascending order, each followed by a comma.
  EXPECT_EQ(Prefs::GetString("GroomJacketsUnlocked"), "3,");
  EXPECT_EQ(Prefs::GetString("GroomTiesUnlocked"), "0,2,");
  EXPECT_EQ(Prefs::GetString("GroomBowtiesUnlocked"), "1,");
  for (std::string_view key : {"GroomPantsUnlocked", "GroomShirtsUnlocked",
                               "GroomFlowersUnlocked", "GroomShoesUnlocked"}) {
    EXPECT_TRUE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetString(key, "?"), "") << key;
  }
  // A separate store opened on the same file sees only what was committed, while Prefs already
  // returns the new values.
  EXPECT_FALSE(PrefStore(prefs.File()).HasKey("GroomTiesUnlocked")) << "saving commits nothing";

  // This catalogue starts fully locked, so matching flags can only have come from the preferences.
  GroomDressUpData restored = SmallCatalogue();
  restored.LoadDataFromPrefs();
  for (const ListOf& list : Lists()) EXPECT_EQ(list.flags(restored), list.flags(data)) << list.key;
}

}  // namespace
}  // namespace wd::test
