#pragma once
#include "platform/assets/Assets.h"
#include "platform/scene/FieldTraits.h"

namespace wd {

// One background of the ceremony: its picture and the sound played with it.
struct BgAndSound {
  SpritePtr BG;
  AudioClipPtr sound;

  static void Bind(FieldBinder<BgAndSound>& b) { b.Field("BG", &BgAndSound::BG).Field("sound", &BgAndSound::sound); }
};

}  // namespace wd
