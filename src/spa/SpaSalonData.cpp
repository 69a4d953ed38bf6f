/*
 * Loads the stored girl choice and resolves it to an entry of the catalogue.
 */
#include "spa/SpaSalonData.h"

#include "shell/PrefKeys.h"
#include "shell/StoredChoice.h"

namespace wd {

void SpaSalonData::LoadDataFromPrefs() {
  StoredChoice::Load(PrefKeys::kSelectedGirl, static_cast<int>(girls.size()), selectedGirlIndex,
                     {kCatalogueName, "girl", "girls"});
}

const SpaGirl* SpaSalonData::SelectedGirl() const {
  // An empty list fails here too: index 0 is not below size 0.
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(girls.size())) return nullptr;
  return &girls[selectedGirlIndex];
}

}  // namespace wd
