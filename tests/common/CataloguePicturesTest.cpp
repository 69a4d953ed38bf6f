// The pictures a scene that dresses a figure has prepared: the chosen character's
// own and default pictures and each stored choice, read from the real catalogues.
#include "common/CataloguePictures.h"

#include <algorithm>

#include "GameTestSupport.h"
#include "cake/CakeOutfit.h"
#include "dressup/BrideOutfit.h"
#include "engine/assets/AssetCache.h"
#include "platform/core/Scene.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"

namespace wd::test {
namespace {

// Fixture that reads the shipped catalogues, so the expected file names depend on the data in the
// asset folder.
class CataloguePicturesTest : public GameFixture {
 protected:
  // The root must be set before a test body asks for a catalogue, because the catalogue paths are
  // relative to it.
  CataloguePicturesTest() { AssetCache::SetRoot(WD_ASSET_DIR); }
  static bool Has(const std::vector<std::string>& pictures, const std::string& picture) {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
  }
};

// Stored numbers are positions in a list: girl 1 gives the girl01 pictures and dress 2 gives
// dress02, not its neighbour dress03.
TEST_F(CataloguePicturesTest, TheChosenCharacterAndTheStoredChoicesAreNamed) {
  Prefs::SetInt(PrefKeys::kSelectedGirl, 1);
  Prefs::SetInt("BrideDress", 2);
  // The default veil is named whatever the stored choice is, so a bad position still leaves the
  // figure something to wear.
  Prefs::SetInt("BrideVeil", 99);  // no such veil: nothing named for it
  const std::vector<std::string> pictures = BrideCataloguePictures().Chosen();
  EXPECT_TRUE(Has(pictures, "art/bride/body/girl01_torso.png"));
  EXPECT_FALSE(Has(pictures, "art/bride/body/girl00_torso.png"));
  EXPECT_TRUE(Has(pictures, "art/bride/dress/dress02.png"));
  EXPECT_FALSE(Has(pictures, "art/bride/dress/dress03.png"));
  EXPECT_TRUE(Has(pictures, "art/bride/veil/veil01.png")) << "her default veil";
  // With six veils in the catalogue, these two rule out that 99 falls back to the first veil or is
  // clamped to the last.
  for (const char* veil : {"art/bride/veil/veil00.png", "art/bride/veil/veil05.png"}) EXPECT_FALSE(Has(pictures, veil));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CataloguePicturesTest, TheCakesDefaultsAndTheCeremonysFiguresAreNamed) {
  // A stored choice adds to the default instead of replacing it, so layer00 and layer01 are both
  // named.
  Prefs::SetInt("CakeLayer", 1);
  const std::vector<std::string> cake = CakeCataloguePictures().Chosen();
  EXPECT_TRUE(Has(cake, "art/cake/layer/layer00.png")) << "the catalogue's own default";
  EXPECT_TRUE(Has(cake, "art/cake/layer/layer01.png"));
  // The ceremony combines the cake and the bride. No girl is stored here, so the configured girl 0
  // is the one named, while a scene that dresses nobody gives an empty list.
  const std::vector<std::string> wedding = Scene::NamedPictures("WeddingDay");
  EXPECT_TRUE(Has(wedding, "art/cake/layer/layer01.png"));
  EXPECT_TRUE(Has(wedding, "art/bride/body/girl00_torso.png"));
  EXPECT_TRUE(Scene::NamedPictures("HomeScene").empty());
}

TEST_F(CataloguePicturesTest, ACatalogueThatCannotBeReadNamesNothing) {
  // A missing catalogue is tolerated: the result is empty and no error is logged, so preparing
  // pictures cannot by itself make a scene fail.
  const CataloguePictures missing{"data/NoSuchCatalogue.json", "characters", "selectedGirlIndex",
                                  PrefKeys::kSelectedGirl, {}};
  EXPECT_TRUE(missing.Chosen().empty());
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace wd::test
