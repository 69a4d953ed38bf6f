/*
 * Finds out, once per scene, whether an item's work is already on the face, and if so repeats the
 * outcome without any painting. The item's PaintEffects supplies the surfaces, the salon answers
 * for each of them, and ItemDrag takes the result before the event goes out.
 */
#include "makeup/MakeUpItemProgress.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "makeup/ItemDrag.h"
#include "makeup/MakeUpSalonGameManager.h"
#include "makeup/PaintEffects.h"

namespace wd {

void MakeUpItemProgress::Bind(ClassBinder<MakeUpItemProgress>& b) { b.Field("wasDone", &MakeUpItemProgress::wasDone); }

void MakeUpItemProgress::Start() { StartSequence(RestoreAfterFirstFrame()); }

Sequence MakeUpItemProgress::RestoreAfterFirstFrame() {
  // The salon fills its list of saved paint in its own Start; waiting here makes the answer
  // independent of which Start runs first.
  co_await EndOfFrame();
  if (!SavedMakeUpHoldsItsPaint()) co_return;
  ItemDrag* item = GetComponent<ItemDrag>();
  if (!item) {
    Log::Error("MakeUpItemProgress: \"" + node().Path() + "\" has no ItemDrag");
    co_return;
  }
  Log::Info("Item was done before: " + node().name());
  item->CountAsDone();
  wasDone.Invoke();
}

bool MakeUpItemProgress::SavedMakeUpHoldsItsPaint() const {
  const MakeUpSalonGameManager* salon = MakeUpSalonGameManager::Instance.get();
  const PaintEffects* effects = GetComponent<PaintEffects>();
  // std::all_of is true for an empty list, so without the empty test an item with no surface would
  // count as done.
  if (!salon || !effects || effects->targetSurfaces.empty()) return false;
  const auto& surfaces = effects->targetSurfaces;
  return std::all_of(surfaces.begin(), surfaces.end(),
                     [salon](const Ref<Node>& surface) { return surface && salon->ShowsSavedPaint(*surface); });
}

}  // namespace wd
