#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/Groom.h"
#include "common/GroomShoes.h"
#include "dressup/GroomDressUpItem.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// The groom dress-up catalogue: the grooms to choose from and the seven lists of
// items the groom can wear (ties and bow ties share one category of the scene). It
// is a data asset (assets/data/GroomDressUpData.json, read through CatalogueAsset)
// and read-only at run time; a scene that changes unlock flags works on a copy of
// it. Items are known to the preference store only by their position in their
// list, so lists keep their order and grow at the end.
//
// The persisted state it takes from the store is the chosen groom ("SelectedGroom")
// and one unlock list per item list (their keys stand in GroomOutfit).
struct GroomDressUpData {
  static constexpr std::string_view kCatalogueName = "GroomDressUpData";

  std::int32_t selectedGroomIndex = 0;  // position in `characters`; the data's value until a choice is stored
  std::vector<Groom> characters;
  std::vector<GroomDressUpItem> jackets;
  std::vector<GroomDressUpItem> pants;
  std::vector<GroomDressUpItem> shirts;
  std::vector<GroomDressUpItem> ties;
  std::vector<GroomDressUpItem> flowers;
  std::vector<GroomShoes> shoes;
  std::vector<GroomDressUpItem> bowties;

  static void Bind(FieldBinder<GroomDressUpData>& b);

  // Takes the chosen groom and the unlock lists from the store. A stored groom
  // outside `characters` is ignored (logged); unlock flags are only ever set, never
  // cleared.
  void LoadDataFromPrefs();
  // Stores the unlock list of every item list without committing the store; the
  // caller commits.
  void SaveUnlockedDataToPrefs() const;

  // The groom at `selectedGroomIndex`; null when there is none at that position.
  const Groom* ChosenGroom() const;

 private:
  void LoadSelectedGroom();
};

}  // namespace wd
