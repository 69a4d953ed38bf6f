/*
 * Takes the girl to show from the saved preference and hands out her entry, with the index checked
 * against the list both when it is read and when it is used.
 */
#include "salons/SpaSalonData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"

namespace wd {

void SpaSalonData::LoadDataFromPrefs() {
  if (!Prefs::HasKey(PrefKeys::kSelectedGirl)) return;
  // -1 also stands for a key that holds text instead of a number.
  const int stored = Prefs::GetInt(PrefKeys::kSelectedGirl, -1);
  if (stored >= 0 && stored < static_cast<int>(girls.size())) {
    selectedGirlIndex = stored;
    return;
  }
  Log::Error("SpaSalonData: \"" + std::string(PrefKeys::kSelectedGirl) + "\" holds " + std::to_string(stored) +
             ", which is not one of the " + std::to_string(girls.size()) + " girls; girl " +
             std::to_string(selectedGirlIndex) + " is shown");
}

const SpaGirl* SpaSalonData::SelectedGirl() const {
  // A refused or absent preference leaves the index as it was, so it can still miss the list; an
  // empty list gives null.
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(girls.size())) return nullptr;
  return &girls[selectedGirlIndex];
}

}  // namespace wd
