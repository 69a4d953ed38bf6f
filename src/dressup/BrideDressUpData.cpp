#include "dressup/BrideDressUpData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"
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
  UnlockList::Restore(dresses, PrefKeys::kGirlDressesUnlocked);
  UnlockList::Restore(veils, PrefKeys::kGirlVeilsUnlocked);
  UnlockList::Restore(bracelets, PrefKeys::kGirlBraceletsUnlocked);
  UnlockList::Restore(earrings, PrefKeys::kGirlEarringsUnlocked);
  UnlockList::Restore(shoes, PrefKeys::kGirlShoesUnlocked);
  UnlockList::Restore(tiaras, PrefKeys::kGirlTiarasUnlocked);
  UnlockList::Restore(bouquets, PrefKeys::kGirlBouquetsUnlocked);
  UnlockList::Restore(hairs, PrefKeys::kGirlHairsUnlocked);
  UnlockList::Restore(necklaces, PrefKeys::kGirlNecklacesUnlocked);
}

void BrideDressUpData::LoadSelectedGirl() {
  if (!Prefs::HasKey(PrefKeys::kSelectedGirl)) return;
  // -1 also stands for a key that holds text instead of a number.
  const int stored = Prefs::GetInt(PrefKeys::kSelectedGirl, -1);
  if (stored >= 0 && stored < static_cast<int>(characters.size())) {
    selectedGirlIndex = stored;
    return;
  }
  Log::Error("BrideDressUpData: \"" + std::string(PrefKeys::kSelectedGirl) + "\" holds " + std::to_string(stored) +
             ", which is not one of the " + std::to_string(characters.size()) + " girls; girl " +
             std::to_string(selectedGirlIndex) + " is shown");
}

void BrideDressUpData::SaveUnlockedDataToPrefs() const {
  UnlockList::Store(dresses, PrefKeys::kGirlDressesUnlocked);
  UnlockList::Store(bracelets, PrefKeys::kGirlBraceletsUnlocked);
  UnlockList::Store(earrings, PrefKeys::kGirlEarringsUnlocked);
  UnlockList::Store(shoes, PrefKeys::kGirlShoesUnlocked);
  UnlockList::Store(tiaras, PrefKeys::kGirlTiarasUnlocked);
  UnlockList::Store(bouquets, PrefKeys::kGirlBouquetsUnlocked);
  UnlockList::Store(hairs, PrefKeys::kGirlHairsUnlocked);
  UnlockList::Store(necklaces, PrefKeys::kGirlNecklacesUnlocked);
  UnlockList::Store(veils, PrefKeys::kGirlVeilsUnlocked);
  Prefs::Save();
}

const BrideGirl* BrideDressUpData::ChosenGirl() const {
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGirlIndex];
}

}  // namespace wd
