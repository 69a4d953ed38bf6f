#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

template <class C>
class ClassBinder;

// Tells scene data when the pointer goes down on its node and when it comes up
// again, for controls that act while held (the choosers' scroll arrows). The
// release also comes when the pointer is let go elsewhere, and when the node stops
// being active while held, so a held control never stays stuck.
class PressRelease : public Component, public PointerDownHandler {
 public:
  Event<> onPress;
  Event<> onRelease;

  static void Bind(ClassBinder<PressRelease>& b);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  void Release();

  bool pressed_ = false;
};

}  // namespace wd
