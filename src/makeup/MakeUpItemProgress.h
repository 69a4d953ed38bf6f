#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace wd {

template <class C>
class ClassBinder;

// A make-up item's progress across visits, on the item's node beside its ItemDrag and
// PaintEffects. The salon keeps no record of the items done: the saved make-up is
// the record. At the end of the first frame (the saved pictures are on the face by
// then), an item whose every surface shows paint of an earlier visit
// (MakeUpSalonGameManager::ShowsSavedPaint) counts as done, as it was when the child
// left: its targets count as done, so finishing them again fills nothing more, and
// `wasDone` fires, which the scene binds to the hearts. The item stays draggable and
// paints as before. An item with no surface never counts.
class MakeUpItemProgress : public Component {
 public:
  Event<> wasDone;

  static void Bind(ClassBinder<MakeUpItemProgress>& b);

  void Start() override;

 private:
  Sequence RestoreAfterFirstFrame();
  bool SavedMakeUpHoldsItsPaint() const;
};

}  // namespace wd
