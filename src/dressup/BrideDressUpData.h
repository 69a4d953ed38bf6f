#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/BrideGirl.h"
#include "common/Hair.h"
#include "common/Shoes.h"
#include "dressup/DressUpItem.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// The bride dress-up catalogue: the girls to choose from and the nine lists of
// items the bride can wear. It is a data asset (assets/data/BrideDressUpData.json,
// read through CatalogueAsset) and read-only at run time; a scene that changes
// unlock flags works on a copy of it. Items are known to the preference store only
// by their position in their list, so lists keep their order and grow at the end.
//
// The persisted state it takes from the store is the chosen girl ("SelectedGirl")
// and one unlock list per item list (their keys stand in BrideOutfit).
struct BrideDressUpData {
  static constexpr std::string_view kCatalogueName = "BrideDressUpData";

  std::int32_t selectedGirlIndex = 0;  // position in `characters`; the data's value until a choice is stored
  std::vector<BrideGirl> characters;
  std::vector<DressUpItem> dresses;
  std::vector<DressUpItem> bracelets;
  std::vector<DressUpItem> earrings;
  std::vector<Shoes> shoes;
  std::vector<DressUpItem> tiaras;
  std::vector<DressUpItem> veils;
  std::vector<DressUpItem> bouquets;
  std::vector<Hair> hairs;
  std::vector<DressUpItem> necklaces;

  static void Bind(FieldBinder<BrideDressUpData>& b);

  // Takes the chosen girl and the unlock lists from the store. A stored girl outside
  // `characters` is ignored (logged); unlock flags are only ever set, never cleared.
  void LoadDataFromPrefs();
  // Stores the unlock list of every item list, then commits the store.
  void SaveUnlockedDataToPrefs() const;

  // The girl at `selectedGirlIndex`; null when there is none at that position.
  const BrideGirl* ChosenGirl() const;

 private:
  void LoadSelectedGirl();
};

}  // namespace wd
