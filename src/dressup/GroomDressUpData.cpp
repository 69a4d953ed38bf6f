/*
 * Binds the groom catalogue's fields and moves its persisted part to and from the preferences.
 * Loading takes the chosen groom first and then the unlock flags; saving writes only the flags.
 * Both directions walk ForEachUnlockList, so a list is always read and written under the same key.
 */
#include "dressup/GroomDressUpData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "shell/StoredChoice.h"
#include "shell/UnlockList.h"

namespace wd {

void GroomDressUpData::Bind(FieldBinder<GroomDressUpData>& b) {
  b.Field("selectedGroomIndex", &GroomDressUpData::selectedGroomIndex)
      .Field("characters", &GroomDressUpData::characters);
  b.Field("jackets", &GroomDressUpData::jackets).Field("pants", &GroomDressUpData::pants);
  b.Field("shirts", &GroomDressUpData::shirts).Field("ties", &GroomDressUpData::ties);
  b.Field("flowers", &GroomDressUpData::flowers).Field("shoes", &GroomDressUpData::shoes);
  b.Field("bowties", &GroomDressUpData::bowties);
}

void GroomDressUpData::LoadDataFromPrefs() {
  LoadSelectedGroom();
  // The lambda is generic because the shoes list has another element type than the rest.
  ForEachUnlockList(*this, [](auto& list, std::string_view key) { UnlockList::Restore(list, key); });
}

void GroomDressUpData::LoadSelectedGroom() {
  StoredChoice::Load(PrefKeys::kSelectedGroom, static_cast<int>(characters.size()), selectedGroomIndex,
                     {kCatalogueName, "groom", "grooms"});
}

void GroomDressUpData::SaveUnlockedDataToPrefs() const {
  ForEachUnlockList(*this, [](const auto& list, std::string_view key) { UnlockList::Store(list, key); });
}

const Groom* GroomDressUpData::ChosenGroom() const {
  // With three grooms, 0 to 2 pass and 3 gives null, as does every index into an empty list.
  if (selectedGroomIndex < 0 || selectedGroomIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGroomIndex];
}

}  // namespace wd
