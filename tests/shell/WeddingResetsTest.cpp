/*
 * Runs each reset routine against a full store and a full set of make-up files, then compares what
 * is gone with what that routine may forget. The key groups are both the contents of the store and
 * the expected results, so a key deleted by mistake shows up as clearly as one left behind.
 * Deletions are compared in memory and in the committed file, and an unrelated picture must
 * survive every run.
 */
#include "shell/WeddingResets.h"

#include <functional>
#include <set>

#include "GameTestSupport.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "shell/MakeUpFiles.h"
#include "shell/PrefKeys.h"

namespace wd::test {
namespace {

using Keys = std::vector<std::string_view>;

// Appends the groups in order and keeps duplicates; the comparisons turn the result into a set, so
// neither matters there.
Keys Join(std::initializer_list<Keys> groups) {
  Keys keys;
  for (const Keys& group : groups) keys.insert(keys.end(), group.begin(), group.end());
  return keys;
}

// The keys as the store holds them.
const Keys kBrideChoices = {"BrideDress", "BrideShoes", "BrideNecklace", "BrideEarrings", "BrideBracelet",
                            "BrideHair",  "BrideTiara", "BrideBouquet",  "BrideVeil"};
const Keys kGroomChoices = {"GroomJacket", "GroomPants",  "GroomShirt", "GroomTie",
                            "GroomBowTie", "GroomFlower", "GroomShoes"};
// "CakeBase" is left out because no routine deletes it. AllKeys adds it separately, so each run
// still checks that it stays.
const Keys kCakeChoicesButBase = {"CakeLayer", "CakeToppings",   "CakeFlowers", "CakeRibbon",
                                  "CakeRings", "CakeDecoration", "CakeFigures"};
// No case expects any of these to go: what the player has unlocked outlives every reset.
const Keys kUnlockLists = {
    "GirlDressesUnlocked",  "GirlBraceletsUnlocked", "GirlEarringsUnlocked", "GirlShoesUnlocked",
    "GirlTiarasUnlocked",   "GirlBouquetsUnlocked",  "GirlHairsUnlocked",    "GirlNecklacesUnlocked",
    "GirlVeilsUnlocked",    "GroomJacketsUnlocked",  "GroomPantsUnlocked",   "GroomShirtsUnlocked",
    "GroomTiesUnlocked",    "GroomFlowersUnlocked",  "GroomShoesUnlocked",   "GroomBowtiesUnlocked",
    "UnlockedLayers",       "UnlockedBases",         "UnlockedDecorations",  "UnlockedRings",
    "UnlockedFigures",      "UnlockedFlowers",       "UnlockedRibbons",      "UnlockedToppings"};

// Every key of the store, each holding a value.
Keys AllKeys() {
  // Only keys listed here are filled and checked. A new key has to be added, or a routine that
  // wrongly deletes it goes unnoticed.
  return Join({kBrideChoices, kGroomChoices, kCakeChoicesButBase, {"CakeBase"}, kUnlockLists,
               {PrefKeys::kAppStartedNumber, PrefKeys::kAlreadyRated, PrefKeys::kSoundOn, PrefKeys::kMusicOn,
                PrefKeys::kSelectedGirl, PrefKeys::kSelectedGroom}});
}

class WeddingResetsTest : public GameFixture {
 protected:
  // Needed before each routine, since the one before has removed keys or files. Without the Save
  // the file would lack the keys, and the comparison with the committed store would say nothing
  // about the deletion.
  void Fill() {
    for (std::string_view key : AllKeys()) Prefs::SetInt(key, 2);
    ASSERT_TRUE(Prefs::Save());
    // Plain writes: the set-up needs no durability, and fsyncs are slow.
    for (std::string_view name : MakeUpFiles::kAll) WriteText(DataFolder::Path() + std::string(name), "png");
    WriteText(DataFolder::Path() + "/Other.png", "png");
  }
  // The keys that are gone, checked against the committed store too.
  std::set<std::string_view> DeletedKeys() {
    // Opened anew on each call, so it reflects the file as the routine left it. A key deleted only
    // in memory makes the two sides differ and fails the check below.
    PrefStore committed(prefs.File());
    std::set<std::string_view> deleted;
    for (std::string_view key : AllKeys()) {
      EXPECT_EQ(Prefs::HasKey(key), committed.HasKey(key)) << key << ": the deletion is committed";
      if (!Prefs::HasKey(key)) deleted.insert(key);
    }
    return deleted;
  }
  int FilesLeft() {
    int left = 0;
    // Each existing file adds 1, so 13 means the whole set is untouched and 0 that it is gone.
    for (std::string_view name : MakeUpFiles::kAll) left += DataFolder::Exists(name);
    EXPECT_TRUE(DataFolder::Exists("/Other.png")) << "only the make-up files are deleted";
    return left;
  }
};

TEST_F(WeddingResetsTest, EachRoutineForgetsItsOwnChoices) {
  const Keys wedding = Join({kCakeChoicesButBase, kGroomChoices, kBrideChoices});
  // Play and CeremonyHome delete the same keys and differ only in the files: Play removes all 13,
  // CeremonyHome none. MakeUpSalonHome is the reverse of the dress-up routines, removing files but
  // no key.
  struct Case {
    const char* routine;
    std::function<void()> run;
    Keys deleted;
    int filesLeft;
  } cases[] = {
      {"Play", WeddingResets::Play, wedding, 0},
      {"CeremonyHome", WeddingResets::CeremonyHome, wedding, 13},
      {"BrideDressUpHome", WeddingResets::BrideDressUpHome, kBrideChoices, 13},
      {"GroomDressUpHome", WeddingResets::GroomDressUpHome, kGroomChoices, 13},
      {"CakeMakerHome", WeddingResets::CakeMakerHome, kCakeChoicesButBase, 13},
      {"MakeUpSalonHome", WeddingResets::MakeUpSalonHome, {}, 0},
  };
  for (const Case& c : cases) {
    Fill();
    c.run();
    EXPECT_EQ(DeletedKeys(), std::set<std::string_view>(c.deleted.begin(), c.deleted.end())) << c.routine;
    EXPECT_EQ(FilesLeft(), c.filesLeft) << c.routine;
  }
}

TEST_F(WeddingResetsTest, PlayForgetsTwentyThreeKeysAndKeepsTheCakeBase) {
  Fill();
  WeddingResets::Play();
  // 7 cake, 7 groom and 9 bride choices make 23.
  EXPECT_EQ(DeletedKeys().size(), 23u);
  EXPECT_EQ(Prefs::GetInt("CakeBase"), 2);
  EXPECT_EQ(Prefs::GetInt(PrefKeys::kSelectedGirl), 2);
  WeddingResets::Play();  // nothing left to delete: no error
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace wd::test
