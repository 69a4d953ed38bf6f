#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spa/TreatedFace.h"

namespace wd {

template <class C>
class ClassBinder;

// Ready-made calls on the treated face (the spa controller) for the scene's animation
// events and controls: close the eyes for good, or let the painting ray hit only one
// surface.
class ReferencesObject : public Component {
 public:
  static void Bind(ClassBinder<ReferencesObject>& b);

  void CloseEyesAndDisableBlinking();
  void EnableSoapTarget();
  void EnableTanningTarget();
  void EnableEyeCirclesTarget();

  void Start() override;

 private:
  void OnlyTarget(Surface surface);

  Ref<TreatedFace> face_;
};

}  // namespace wd
