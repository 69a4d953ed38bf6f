#pragma once
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// Ready-made calls on the spa controller for the scene's animation events and
// controls: close the eyes for good, or let the painting ray hit only one surface.
class ReferencesObject : public Component {
 public:
  static void Bind(ClassBinder<ReferencesObject>& b);

  void CloseEyesAndDisableBlinking();
  void EnableSoapTarget();
  void EnableTanningTarget();
  void EnableEyeCirclesTarget();
};

}  // namespace wd
