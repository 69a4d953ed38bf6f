/*
 * Checks the text form of unlocked items, in which every position is followed by a comma, as in
 * "0,3,". Parsing is tested on plain text with a captured log: bad pieces are dropped, good ones
 * kept, and one error line sums up the damage. Formatting is checked directly and by parsing its
 * result again. The store tests then take lists through the preferences and onto items.
 */
#include "shell/UnlockList.h"

#include "GameTestSupport.h"
#include "platform/storage/Prefs.h"

namespace wd::test {
namespace {

// Restore and Store are given this bare type, so the flag is all they may need from an item.
struct Item {
  bool unlocked = false;
};

TEST(UnlockListTest, EachPieceEndedByACommaIsAPosition) {
  struct Case {
    const char* text;
    std::set<int> positions;
  } cases[] = {
      {"", {}},
      {"0,3,7,", {0, 3, 7}},
      {"2,5", {2}},  // text after the last comma is ignored
      {"5", {}},
      {"3,3,1,", {1, 3}},
      {"12,", {12}},
  };
  CapturedLog log;
  for (const Case& c : cases) EXPECT_EQ(UnlockList::Parse(c.text), c.positions) << c.text;
  EXPECT_TRUE(log.lines().empty());
}

TEST(UnlockListTest, PiecesThatAreNotWholeNumbersAreSkippedWithOneCountingErrorLine) {
  // A piece counts only if it is all digits and fits an int, so signs, spaces and fractions are
  // skipped, as is 99999999999. In ",,2," two empty pieces come before the 2, which makes the
  // count 2 and the quoted piece "".
  struct Case {
    const char* text;
    std::set<int> positions;
    const char* line;
  } cases[] = {
      {"1,x,4,", {1, 4}, "skipped 1 piece that is not a whole number (the first: \"x\")"},
      {",,2,", {2}, "skipped 2 pieces that are not a whole number (the first: \"\")"},
      {"-1,2,", {2}, "skipped 1 piece"},
      {" 3,", {}, "skipped 1 piece"},
      {"+3,", {}, "skipped 1 piece"},
      {"1.5,6,", {6}, "skipped 1 piece"},
      {"99999999999,1,", {1}, "skipped 1 piece"},
      {"7x,", {}, "skipped 1 piece"},
  };
  for (const Case& c : cases) {
    CapturedLog log;
    EXPECT_EQ(UnlockList::Parse(c.text, "GirlDressesUnlocked"), c.positions) << c.text;
    EXPECT_EQ(log.Count("Unlock list \"GirlDressesUnlocked\": skipped"), 1) << c.text;
    EXPECT_TRUE(log.Has(c.line)) << c.text;
  }
}

TEST(UnlockListTest, AMillionCommasGiveOneShortErrorLine) {
  // The million extra commas end a million empty pieces and the run of y is one more, hence
  // 1000001. Only the first bad piece is quoted, here an empty one, so the 5000 letters stay out
  // of the line.
  const std::string text = "1," + std::string(1'000'000, ',') + std::string(5000, 'y') + ",2,";
  CapturedLog log;
  EXPECT_EQ(UnlockList::Parse(text, "GirlDressesUnlocked"), (std::set<int>{1, 2}));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Has("skipped 1000001 pieces")) << log.lines()[0];
  EXPECT_LT(log.lines()[0].size(), 200u);
}

TEST(UnlockListTest, FormatWritesEveryUnlockedPositionWithItsComma) {
  EXPECT_EQ(UnlockList::Format({}), "");
  EXPECT_EQ(UnlockList::Format({false, false}), "");
  EXPECT_EQ(UnlockList::Format({true, false, false, true}), "0,3,");
  // Positions 1 and 11 share a digit, so the round trip would fail if the commas did not keep them
  // apart.
  const std::vector<bool> flags = {false, true, false, false, false, false, false, false, false, false, false, true};
  EXPECT_EQ(UnlockList::Parse(UnlockList::Format(flags)), (std::set<int>{1, 11}));
}

using UnlockListStoreTest = GameFixture;

TEST_F(UnlockListStoreTest, RestoreOnlySetsFlagsOfTheStoredPositions) {
  struct Case {
    const char* stored;
    std::vector<bool> unlocked;  // item 1 is configured unlocked
  } cases[] = {
      {"0,3,", {true, true, false, true}},
      {"2,5", {false, true, true, false}},
      {"9,", {false, true, false, false}},  // past the end: no item
      {"", {false, true, false, false}},
  };
  for (const Case& c : cases) {
    Prefs::SetString("GirlDressesUnlocked", c.stored);
    std::vector<Item> items(4);
    // Restore may unlock but must not lock: item 1 stays unlocked in every row, though no stored
    // list names it.
    items[1].unlocked = true;
    UnlockList::Restore(items, "GirlDressesUnlocked");
    std::vector<bool> got;
    for (const Item& item : items) got.push_back(item.unlocked);
    EXPECT_EQ(got, c.unlocked) << c.stored;
  }
}

TEST_F(UnlockListStoreTest, StoreWritesTheListWithoutCommitting) {
  std::vector<Item> items(5);
  items[0].unlocked = items[4].unlocked = true;
  UnlockList::Store(items, "UnlockedLayers");
  EXPECT_EQ(Prefs::GetString("UnlockedLayers"), "0,4,");
  // A new PrefStore reads the file, so it does not see a value that so far exists only in memory.
  EXPECT_FALSE(PrefStore(prefs.File()).HasKey("UnlockedLayers")) << "the commit is left to the caller";
}

}  // namespace
}  // namespace wd::test
