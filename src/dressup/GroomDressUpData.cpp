/*
 * Carries the groom catalogue between its data, the store and its readers. Item lists and unlock
 * flags are handled through the rows of GroomOutfit, so a new row is bound, restored and stored
 * without a change here.
 */
#include "dressup/GroomDressUpData.h"

#include "dressup/GroomOutfit.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"
#include "shell/StoredChoice.h"

namespace wd {

void GroomDressUpData::Bind(FieldBinder<GroomDressUpData>& b) {
  b.Field("selectedGroomIndex", &GroomDressUpData::selectedGroomIndex)
      .Field("characters", &GroomDressUpData::characters);
  GroomOutfit::Rows().BindLists(b);
}

void GroomDressUpData::LoadDataFromPrefs() {
  LoadSelectedGroom();
  GroomOutfit::Rows().RestoreUnlocks(*this);
}

void GroomDressUpData::LoadSelectedGroom() {
  StoredChoice::Load(PrefKeys::kSelectedGroom, static_cast<int>(characters.size()), selectedGroomIndex,
                     {kCatalogueName, "groom", "grooms"});
}

void GroomDressUpData::SaveUnlockedDataToPrefs() const {
  GroomOutfit::Rows().StoreUnlocks(*this);
}

const Groom* GroomDressUpData::ChosenGroom() const {
  // With three grooms, positions 0 to 2 pass while 3 or -1 gives null; an empty list gives null
  // for every position.
  if (selectedGroomIndex < 0 || selectedGroomIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGroomIndex];
}

}  // namespace wd
