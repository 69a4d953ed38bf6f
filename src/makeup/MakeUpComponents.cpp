/*
 * Enters the make-up components in the ComponentRegistry, each under a string equal to its class
 * name. Some calls pass a second template argument, a class that the same function has registered
 * further up: TargetConditionBase for four of the conditions, TargetCondition_Fade for its two
 * variants. The function keeps no state of its own; whatever it sets up lives in the registry.
 */
#include "makeup/MakeUpComponents.h"

#include "platform/scene/TypeInfo.h"
#include "makeup/BasicEffects_AnimatorStateManager.h"
#include "makeup/BasicEffects_ItemGroupManager.h"
#include "makeup/ItemDrag.h"
#include "makeup/MakeUpItemProgress.h"
#include "makeup/MakeUpSalonGameManager.h"
#include "makeup/OtherBasicEffects.h"
#include "makeup/PaintEffects.h"
#include "makeup/TargetConditionBase.h"
#include "makeup/TargetCondition_DragToPlace.h"
#include "makeup/TargetCondition_Fade.h"
#include "makeup/TargetCondition_FinishAfterPeriodOfTime.h"
#include "makeup/TargetCondition_RightAmountOfTime.h"

namespace wd {

void RegisterMakeUpComponents() {
  ComponentRegistry::Register<ItemDrag>("ItemDrag");
  ComponentRegistry::Register<TargetConditionBase>("TargetConditionBase");
  ComponentRegistry::Register<TargetCondition_DragToPlace, TargetConditionBase>("TargetCondition_DragToPlace");
  ComponentRegistry::Register<TargetCondition_Fade, TargetConditionBase>("TargetCondition_Fade");
  // The two fades name TargetCondition_Fade here, not TargetConditionBase, so the chain runs from
  // FadeIn or FadeOut through Fade to the base. A new kind of fade belongs below the Fade row and
  // names it the same way.
  ComponentRegistry::Register<TargetCondition_FadeIn, TargetCondition_Fade>("TargetCondition_FadeIn");
  ComponentRegistry::Register<TargetCondition_FadeOut, TargetCondition_Fade>("TargetCondition_FadeOut");
  ComponentRegistry::Register<TargetCondition_FinishAfterPeriodOfTime, TargetConditionBase>(
      "TargetCondition_FinishAfterPeriodOfTime");
  ComponentRegistry::Register<TargetCondition_RightAmountOfTime, TargetConditionBase>(
      "TargetCondition_RightAmountOfTime");
  ComponentRegistry::Register<MakeUpSalonGameManager>("MakeUpSalonGameManager");
  ComponentRegistry::Register<MakeUpItemProgress>("MakeUpItemProgress");
  ComponentRegistry::Register<PaintEffects>("PaintEffects");
  ComponentRegistry::Register<OtherBasicEffects>("OtherBasicEffects");
  ComponentRegistry::Register<BasicEffects_AnimatorStateManager>("BasicEffects_AnimatorStateManager");
  ComponentRegistry::Register<BasicEffects_ItemGroupManager>("BasicEffects_ItemGroupManager");
}

}  // namespace wd
