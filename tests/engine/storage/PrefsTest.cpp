/*
 * Checks that the static Prefs calls act on the PrefStore last made current and fall back to the
 * caller's defaults when there is none. The current store is shared by the whole process, so the
 * first test lets the store's destruction clear it and the second clears it by hand before it
 * starts.
 */
#include "platform/storage/Prefs.h"

#include "engine/StorageTestSupport.h"
#include "engine/storage/PrefStore.h"

namespace wd {
namespace {


TEST(PrefsTest, ForwardsToTheCurrentStore) {
  test::TempFolder folder;
  {
    PrefStore store(folder.Path() / "prefs.json");
    PrefStore::SetCurrent(&store);
    Prefs::SetInt("SelectedGroom", 2);
    Prefs::SetString("UnlockedLayers", "1,");
    EXPECT_TRUE(Prefs::HasKey("SelectedGroom"));
    EXPECT_EQ(Prefs::GetInt("SelectedGroom"), 2);
    EXPECT_EQ(Prefs::GetString("UnlockedLayers"), "1,");
    Prefs::DeleteKey("SelectedGroom");
    EXPECT_FALSE(Prefs::HasKey("SelectedGroom"));
    EXPECT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("UnlockedLayers"));
  }
  EXPECT_EQ(PrefStore::Current(), nullptr) << "a destroyed store stops being current";
  // Save() ran before DeleteAll() and nothing was saved afterwards, so a fresh store on the same
  // file still reads "1,".
  EXPECT_EQ(PrefStore(folder.Path() / "prefs.json").GetString("UnlockedLayers"), "1,");
}

TEST(PrefsTest, WithoutAStoreGivesDefaultsAndReportsOnce) {
  PrefStore::SetCurrent(nullptr);
  test::CapturedLog log;
  Prefs::SetInt("a", 1);
  Prefs::SetString("b", "x");
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("a", 7), 7);
  EXPECT_EQ(Prefs::GetString("b", "def"), "def");
  EXPECT_FALSE(Prefs::Save());
  EXPECT_LE(log.Errors().size(), 1u) << "reported at most once per run";
}

}  // namespace
}  // namespace wd
