/*
 * Makes the salon components known to the component registry under their names and arranges for
 * the two salon controllers' static state to be reset on a new run. A single function does both,
 * and the registrations run on each call while the reset callbacks are added once. Types derived
 * from a target condition also name their base type.
 */
#include "salons/SalonComponents.h"

#include "platform/core/AppStatic.h"
#include "platform/scene/TypeInfo.h"
#include "salons/CucumberController.h"
#include "salons/DragBlocker.h"
#include "salons/NoseBandageController.h"
#include "salons/ReferencesObject.h"
#include "salons/SpaSalonGameManager.h"
#include "salons/Tool.h"
#include "salons/ToolCollider.h"
#include "salons/BasicEffects_AnimatorStateManager.h"
#include "salons/BasicEffects_ItemGroupManager.h"
#include "salons/ItemDrag.h"
#include "salons/MakeUpSalonGameManager.h"
#include "salons/OtherBasicEffects.h"
#include "salons/PaintEffects.h"
#include "salons/TargetConditionBase.h"
#include "salons/TargetCondition_DragToPlace.h"
#include "salons/TargetCondition_Fade.h"
#include "salons/TargetCondition_FinishAfterPeriodOfTime.h"
#include "salons/TargetCondition_RightAmountOfTime.h"

namespace wd {

void RegisterSalonComponents() {
  // A local static is initialised on the first call only, so calling the function again adds no
  // second reset callback. The comma expression makes the call and then yields true as the value
  // to store.
  static const bool spaOnce = (AppStatic::OnNewRun([] { SpaSalonGameManager::ResetStatics(); }), true);
  (void)spaOnce;
  ComponentRegistry::Register<SpaSalonGameManager>("SpaSalonGameManager");
  ComponentRegistry::Register<ReferencesObject>("ReferencesObject");
  ComponentRegistry::Register<Tool>("Tool");
  ComponentRegistry::Register<ToolCollider>("ToolCollider");
  ComponentRegistry::Register<CucumberController>("CucumberController");
  ComponentRegistry::Register<NoseBandageController>("NoseBandageController");
  ComponentRegistry::Register<DragBlocker>("DragBlocker");
  // The same once-only pattern for the make-up salon, whose static choices would otherwise outlive
  // a run.
  static const bool makeUpOnce = (AppStatic::OnNewRun([] { MakeUpSalonGameManager::ResetStatics(); }), true);
  (void)makeUpOnce;
  ComponentRegistry::Register<ItemDrag>("ItemDrag");
  ComponentRegistry::Register<TargetConditionBase>("TargetConditionBase");
  // The second template argument names the base type; the base itself is registered in the line
  // before.
  ComponentRegistry::Register<TargetCondition_DragToPlace, TargetConditionBase>("TargetCondition_DragToPlace");
  ComponentRegistry::Register<TargetCondition_Fade, TargetConditionBase>("TargetCondition_Fade");
  // The two fades name TargetCondition_Fade as their base rather than TargetConditionBase, which
  // gives a chain of three types.
  ComponentRegistry::Register<TargetCondition_FadeIn, TargetCondition_Fade>("TargetCondition_FadeIn");
  ComponentRegistry::Register<TargetCondition_FadeOut, TargetCondition_Fade>("TargetCondition_FadeOut");
  ComponentRegistry::Register<TargetCondition_FinishAfterPeriodOfTime, TargetConditionBase>(
      "TargetCondition_FinishAfterPeriodOfTime");
  ComponentRegistry::Register<TargetCondition_RightAmountOfTime, TargetConditionBase>(
      "TargetCondition_RightAmountOfTime");
  ComponentRegistry::Register<MakeUpSalonGameManager>("MakeUpSalonGameManager");
  ComponentRegistry::Register<PaintEffects>("PaintEffects");
  ComponentRegistry::Register<OtherBasicEffects>("OtherBasicEffects");
  ComponentRegistry::Register<BasicEffects_AnimatorStateManager>("BasicEffects_AnimatorStateManager");
  ComponentRegistry::Register<BasicEffects_ItemGroupManager>("BasicEffects_ItemGroupManager");
}

}  // namespace wd
