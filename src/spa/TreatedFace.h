#pragma once
#include "platform/core/Component.h"

namespace wd {

// The painting surfaces of the spa face, as the tools switch them: the soap surface,
// the tanning surface, or the two eye circles together.
enum class Surface { None, Soap, Tanning, EyeCircles };

// What a spa tool may ask of the face it treats; the spa controller answers. A tool
// finds it once, when the scene starts (InScene), and knows nothing else of the
// controller.
class TreatedFace : public Component {
 public:
  // Only `surface` can be hit by the painting ray (None: the colliders stay as they are).
  virtual void OnlyCollider(Surface surface) = 0;
  // Closed: the girl shuts her eyes and stops blinking; open: she opens them and blinks again.
  virtual void HoldEyesClosed(bool closed) = 0;
  // Takes off the cucumbers resting on her eyes.
  virtual void HideCucumbers() = 0;

  // The scene's treated face; null (logged) when the scene has none.
  static TreatedFace* InScene();
};

}  // namespace wd
