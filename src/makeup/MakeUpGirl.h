#pragma once
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// One girl of the make-up salon: the pictures of her body and face. `mouth`,
// `eyebrow` and `eyeLash` are the starting pictures of the lipstick, eyebrow and
// lash surfaces; `eye` is her eyeball (iris and pupil).
struct MakeUpGirl {
  SpritePtr torso;
  SpritePtr face;
  SpritePtr neck;
  SpritePtr nose;
  TexturePtr eyebrow;
  SpritePtr eye;
  TexturePtr mouth;
  TexturePtr eyeLash;

  static void Bind(FieldBinder<MakeUpGirl>& b) {
    b.Field("torso", &MakeUpGirl::torso).Field("face", &MakeUpGirl::face).Field("neck", &MakeUpGirl::neck);
    b.Field("nose", &MakeUpGirl::nose).Field("eyebrow", &MakeUpGirl::eyebrow).Field("eye", &MakeUpGirl::eye);
    b.Field("mouth", &MakeUpGirl::mouth).Field("eyeLash", &MakeUpGirl::eyeLash);
  }
};

}  // namespace wd
