#pragma once
#include "common/GroomShoes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// One groom the player can choose: his head and hands and his default outfit. The
// defaults are pictures, not positions in the item lists; a null default means he
// wears nothing of that kind until an item is picked. A default tie wins over a
// default bow tie.
struct Groom {
  SpritePtr head;
  SpritePtr leftHand;
  SpritePtr rightHand;
  SpritePtr defaultPants;
  SpritePtr defaultJacket;
  SpritePtr defaultFlower;
  SpritePtr defaultBowTie;  // worn only when there is no default tie
  SpritePtr defaultTie;
  GroomShoes defaultShoes;  // no picture: no shoes
  SpritePtr defaultShirt;

  static void Bind(FieldBinder<Groom>& b) {
    b.Field("head", &Groom::head).Field("leftHand", &Groom::leftHand).Field("rightHand", &Groom::rightHand);
    b.Field("defaultPants", &Groom::defaultPants).Field("defaultJacket", &Groom::defaultJacket);
    b.Field("defaultFlower", &Groom::defaultFlower).Field("defaultBowTie", &Groom::defaultBowTie);
    b.Field("defaultTie", &Groom::defaultTie).Field("defaultShoes", &Groom::defaultShoes);
    b.Field("defaultShirt", &Groom::defaultShirt);
  }
};

}  // namespace wd
