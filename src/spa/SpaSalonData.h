#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/TypeInfo.h"
#include "spa/SpaGirl.h"

namespace wd {

// The spa salon catalogue (assets/data/SpaSalonData.json): the girls in the order of
// the girl chooser, and which of them the scene shows. Read-only at run time; the
// spa controller works on its own copy.
struct SpaSalonData {
  static constexpr std::string_view kCatalogueName = "SpaSalonData";

  std::int32_t selectedGirlIndex = 0;  // position in `girls`
  std::vector<SpaGirl> girls;

  static void Bind(FieldBinder<SpaSalonData>& b) {
    b.Field("selectedGirlIndex", &SpaSalonData::selectedGirlIndex).Field("girls", &SpaSalonData::girls);
  }

  // Takes the chosen girl ("SelectedGirl") from the store when it holds one; a stored
  // girl outside `girls` is logged and the data's own choice kept.
  void LoadDataFromPrefs();
  // The girl at `selectedGirlIndex`; null when there is none at that position.
  const SpaGirl* SelectedGirl() const;
};

}  // namespace wd
