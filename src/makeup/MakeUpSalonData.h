#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeInfo.h"
#include "makeup/Eyebrow.h"
#include "makeup/Lips.h"
#include "makeup/MakeUpGirl.h"

namespace wd {

// The make-up salon's catalogue (assets/data/MakeUpSalonData.json, read through
// CatalogueAsset): the girls, in the order of the other catalogues, and the
// choices of the property row.
struct MakeUpSalonData {
  static constexpr std::string_view kCatalogueName = "MakeUpSalonData";

  std::int32_t selectedGirlIndex = 0;
  std::vector<MakeUpGirl> characters;
  std::vector<Lips> lips;
  std::vector<SpritePtr> eyes;  // eye colours: eyeball pictures
  std::vector<Eyebrow> eyebrowsType1;
  std::vector<Eyebrow> eyebrowsType2;
  std::vector<Eyebrow> eyebrowsType3;
  std::vector<Eyebrow> eyebrowsType4;
  TexturePtr eyeShadowTexture;  // its alpha is the shape; each colour tints it
  std::vector<Color> eyeShadowColors;

  static void Bind(FieldBinder<MakeUpSalonData>& b);

  // Takes the chosen girl from the store ("SelectedGirl") when one is stored and is one
  // of `characters` (any other value is logged and ignored).
  void LoadDataFromPrefs();
  // The girl at `selectedGirlIndex`; null when there is none at that position.
  const MakeUpGirl* ChosenGirl() const;
  // Eyebrow style 1 to 4; null for any other number.
  const std::vector<Eyebrow>* EyebrowStyle(int type) const;
};

}  // namespace wd
