#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wd {

template <class C>
class ClassBinder;
class Image;

// Ready-made effects on its own node for the events of drag items, targets and
// buttons: destroy the node, switch its drag item on or off, play or stop its
// animation, step the animation's "Counter", fade its image in or out softly.
class OtherBasicEffects : public Component {
 public:
  std::int32_t tempAnimCounter = 0;
  Ref<Image> tmpImage;
  Color tmpColor{0, 0, 0, 0};

  static void Bind(ClassBinder<OtherBasicEffects>& b);

  void Effect_Destroy();
  // The item's dragging, its contact area and physics, and its targets' contact areas.
  void Effect_EnableDragableItem(bool enabled);
  void Effect_PlayAnimation(const std::string& animStateName);
  void Effect_StopAnimation();
  void IncreaseAnimatorCounter();
  // From transparent white, `ammount` more alpha at every physics step after this frame.
  void Effect_SoftAppear(float ammount);
  // From opaque white down by `ammount` a step; at 0 the node hides and the image is opaque white again.
  void Effect_SoftDisappear(float ammount);

 private:
  bool TakeImage(Color start);
  Sequence SoftAppear();
  Sequence SoftDisappear();
};

}  // namespace wd
