#pragma once
#include <optional>

#include "common/Hair.h"
#include "common/OptionalField.h"
#include "common/Shoes.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// One girl the player can choose: her body, her face pictures and her default
// outfit. The defaults are pictures, not positions in the item lists; a null
// default means she wears nothing of that kind until an item is picked.
struct BrideGirl {
  SpritePtr torso;
  SpritePtr legs;
  SpritePtr face;
  SpritePtr neck;
  SpritePtr nose;       // not drawn by the dress-up scene
  TexturePtr eyebrow;   // both brows, while no painted ones are saved
  SpritePtr eye;        // the eye outline, both eyes
  TexturePtr mouth;     // while no painted lipstick is saved
  SpritePtr defaultDress;
  SpritePtr defaultBracelet;
  SpritePtr defaultEarrings;  // one picture for both ears
  Shoes defaultShoes;         // no leftShoe: no shoes
  SpritePtr defaultTiara;
  SpritePtr defaultVeil;
  SpritePtr defaultBouquet;
  std::optional<Hair> defaultHair;
  SpritePtr defaultNecklace;

  static void Bind(FieldBinder<BrideGirl>& b) {
    b.Field("torso", &BrideGirl::torso).Field("legs", &BrideGirl::legs).Field("face", &BrideGirl::face);
    b.Field("neck", &BrideGirl::neck).Field("nose", &BrideGirl::nose).Field("eyebrow", &BrideGirl::eyebrow);
    b.Field("eye", &BrideGirl::eye).Field("mouth", &BrideGirl::mouth);
    b.Field("defaultDress", &BrideGirl::defaultDress).Field("defaultBracelet", &BrideGirl::defaultBracelet);
    b.Field("defaultEarrings", &BrideGirl::defaultEarrings).Field("defaultShoes", &BrideGirl::defaultShoes);
    b.Field("defaultTiara", &BrideGirl::defaultTiara).Field("defaultVeil", &BrideGirl::defaultVeil);
    b.Field("defaultBouquet", &BrideGirl::defaultBouquet).Field("defaultHair", &BrideGirl::defaultHair);
    b.Field("defaultNecklace", &BrideGirl::defaultNecklace);
  }
};

}  // namespace wd
