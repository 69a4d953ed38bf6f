#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

template <class C>
class ClassBinder;

// A clickable node: invokes `onClick` when the pointer is pressed and released over
// it without a drag (a press that becomes a drag of a scroll view above is no click),
// while interactable and active. The hit needs a raycast-target graphic on the node
// or below it. While held, the node is scaled by `pressScale`; while not interactable,
// the node's graphic colour is multiplied by `disabledTint` (restored when it is
// interactable again, unless code changed the colour meanwhile).
class Button : public Component, public PointerDownHandler, public PointerClickHandler {
 public:
  Event<> onClick;
  bool interactable = true;
  float pressScale = 0.95f;
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};

  static void Bind(ClassBinder<Button>& b);

  void SetInteractable(bool on);
  // A click from code: the same as a real click (ignored when not interactable or inactive).
  void Click();

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void SyncTint();
  void Release();

  bool pressed_ = false;
  Vec3 releasedScale_;
  bool tinted_ = false;
  Color untintedColor_;
  Color tintedColor_;
};

}  // namespace wd
