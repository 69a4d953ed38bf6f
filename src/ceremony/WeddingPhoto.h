#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace wd {

template <class C>
class ClassBinder;
class Node;

// The ceremony's camera, on "Canvas" of "WeddingDay": the photo button's TakePhoto
// puts the wedding as it stands into the album. The picture is what the scene
// shows (the background, the couple where they were dragged, the cake, falling
// confetti) without `leaveOut` (the buttons, pop-ups, loading screen and
// transition), with `ribbon` (a small "Wedding Day" ribbon whose `date` reads
// today's date) shown for the picture alone. Then the shutter sounds (while sound
// is on) and `flash`, a white picture over the screen, fades out in kFlashSeconds;
// a tap during the flash takes no second picture. The album is written off the
// main thread (AlbumSave). The ceremony's choices and keys are not touched.
class WeddingPhoto : public Component {
 public:
  static constexpr float kFlashSeconds = 0.4f;

  std::vector<Ref<Node>> leaveOut;
  Ref<Node> ribbon;
  Ref<Text> date;
  Ref<Image> flash;
  Ref<AudioSource> shutter;

  static void Bind(ClassBinder<WeddingPhoto>& b);
  // "2 January 2027": the local date as the ribbon shows it.
  static std::string Today();

  // The photo button.
  void TakePhoto();

 private:
  TexturePtr Compose();
  Sequence Flash();

  bool flashing_ = false;
};

}  // namespace wd
