/*
 * Moves the bride's chosen girl and unlock flags between the catalogue and the preference store.
 * Loading and saving both walk the lists through ForEachUnlockList, so each list is read and
 * written under the same key. The characters and items must already be filled from the data,
 * because the store holds only positions and flags for them.
 */
#include "dressup/BrideDressUpData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "shell/StoredChoice.h"
#include "shell/UnlockList.h"

namespace wd {

void BrideDressUpData::Bind(FieldBinder<BrideDressUpData>& b) {
  b.Field("selectedGirlIndex", &BrideDressUpData::selectedGirlIndex).Field("characters", &BrideDressUpData::characters);
  b.Field("dresses", &BrideDressUpData::dresses).Field("bracelets", &BrideDressUpData::bracelets);
  b.Field("earrings", &BrideDressUpData::earrings).Field("shoes", &BrideDressUpData::shoes);
  b.Field("tiaras", &BrideDressUpData::tiaras).Field("veils", &BrideDressUpData::veils);
  b.Field("bouquets", &BrideDressUpData::bouquets).Field("hairs", &BrideDressUpData::hairs);
  b.Field("necklaces", &BrideDressUpData::necklaces);
}

void BrideDressUpData::LoadDataFromPrefs() {
  LoadSelectedGirl();
  ForEachUnlockList(*this, [](auto& list, std::string_view key) { UnlockList::Restore(list, key); });
}

void BrideDressUpData::LoadSelectedGirl() {
  StoredChoice::Load(PrefKeys::kSelectedGirl, static_cast<int>(characters.size()), selectedGirlIndex,
                     {kCatalogueName, "girl", "girls"});
}

void BrideDressUpData::SaveUnlockedDataToPrefs() const {
  // The visitor is generic because the lists hold different item types.
  ForEachUnlockList(*this, [](const auto& list, std::string_view key) { UnlockList::Store(list, key); });
  // One commit after the loop covers all the lists.
  Prefs::Save();
}

const BrideGirl* BrideDressUpData::ChosenGirl() const {
  // The index may come straight from the data, so it is checked here too; with no characters, even
  // 0 gives null. The result points into `characters` and is valid only while that list is
  // unchanged.
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGirlIndex];
}

}  // namespace wd
