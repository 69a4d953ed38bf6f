/*
 * Holds the salon's choices and answers two lookups on them, the chosen girl and an eyebrow style,
 * with null for a number out of range. LoadDataFromPrefs changes only the index, so ChosenGirl
 * gives the stored girl only after it has run.
 */
#include "makeup/MakeUpSalonData.h"

#include "shell/PrefKeys.h"
#include "shell/StoredChoice.h"

namespace wd {

void MakeUpSalonData::Bind(FieldBinder<MakeUpSalonData>& b) {
  using D = MakeUpSalonData;
  b.Field("selectedGirlIndex", &D::selectedGirlIndex).Field("characters", &D::characters);
  b.Field("lips", &D::lips).Field("eyes", &D::eyes);
  b.Field("eyebrowsType1", &D::eyebrowsType1).Field("eyebrowsType2", &D::eyebrowsType2);
  b.Field("eyebrowsType3", &D::eyebrowsType3).Field("eyebrowsType4", &D::eyebrowsType4);
  b.Field("eyeShadowTexture", &D::eyeShadowTexture).Field("eyeShadowColors", &D::eyeShadowColors);
}

void MakeUpSalonData::LoadDataFromPrefs() {
  StoredChoice::Load(PrefKeys::kSelectedGirl, static_cast<int>(characters.size()), selectedGirlIndex,
                     {kCatalogueName, "girl", "girls"});
}

const MakeUpGirl* MakeUpSalonData::ChosenGirl() const {
  // The size is cast to int so that the comparison stays signed. With 3 characters, 0 to 2 pass,
  // while -1 and 3 give null; an empty catalogue always gives null.
  if (selectedGirlIndex < 0 || selectedGirlIndex >= static_cast<int>(characters.size())) return nullptr;
  return &characters[selectedGirlIndex];
}

const std::vector<Eyebrow>* MakeUpSalonData::EyebrowStyle(int type) const {
  switch (type) {
    case 1: return &eyebrowsType1;
    case 2: return &eyebrowsType2;
    case 3: return &eyebrowsType3;
    case 4: return &eyebrowsType4;
    default: return nullptr;
  }
}

}  // namespace wd
