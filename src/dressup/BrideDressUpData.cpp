#include "dressup/BrideDressUpData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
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
  ForEachUnlockList(*this, [](const auto& list, std::string_view key) { UnlockList::Store(list, key); });
  Prefs::Save();
}

const BrideGirl* BrideDressUpData::ChosenGirl() const {
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGirlIndex];
}

}  // namespace wd
