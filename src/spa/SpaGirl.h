#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// One girl of the spa salon: the pictures of her face close-up, the same drawings as
// her dress-up figure. The spa shows all but `mouth`.
struct SpaGirl {
  SpritePtr torso;
  SpritePtr face;
  SpritePtr neck;
  SpritePtr nose;
  SpritePtr eyebrow;  // both brows; the right one is shown mirrored
  SpritePtr eye;      // the eye outline, both eyes
  SpritePtr mouth;

  static void Bind(FieldBinder<SpaGirl>& b) {
    b.Field("torso", &SpaGirl::torso).Field("face", &SpaGirl::face).Field("neck", &SpaGirl::neck);
    b.Field("nose", &SpaGirl::nose).Field("eyebrow", &SpaGirl::eyebrow).Field("eye", &SpaGirl::eye);
    b.Field("mouth", &SpaGirl::mouth);
  }
};

}  // namespace wd
