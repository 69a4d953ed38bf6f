/*
 * Fills the bride catalogue from its data and the preference store, taking the item lists and
 * their unlock keys from the rows of BrideOutfit, so only the girl is handled by name here.
 */
#include "dressup/BrideDressUpData.h"

#include "dressup/BrideOutfit.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"
#include "shell/StoredChoice.h"

namespace wd {

void BrideDressUpData::Bind(FieldBinder<BrideDressUpData>& b) {
  b.Field("selectedGirlIndex", &BrideDressUpData::selectedGirlIndex).Field("characters", &BrideDressUpData::characters);
  BrideOutfit::Rows().BindLists(b);
}

void BrideDressUpData::LoadDataFromPrefs() {
  LoadSelectedGirl();
  BrideOutfit::Rows().RestoreUnlocks(*this);
}

void BrideDressUpData::LoadSelectedGirl() {
  // The size of `characters` is the bound for the stored position, so the girls must already be
  // loaded.
  StoredChoice::Load(PrefKeys::kSelectedGirl, static_cast<int>(characters.size()), selectedGirlIndex,
                     {kCatalogueName, "girl", "girls"});
}

void BrideDressUpData::SaveUnlockedDataToPrefs() const {
  BrideOutfit::Rows().StoreUnlocks(*this);
  Prefs::Save();
}

const BrideGirl* BrideDressUpData::ChosenGirl() const {
  // With four girls, 0 to 3 are valid; an empty list gives null for every index.
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGirlIndex];
}

}  // namespace wd
