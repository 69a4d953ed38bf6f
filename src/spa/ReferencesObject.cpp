#include "spa/ReferencesObject.h"

#include "platform/scene/TypeInfo.h"
#include "spa/SpaSalonGameManager.h"

namespace wd {
namespace {

// Only the surface that `enable` switches on can be hit by the painting ray.
void OnlyTarget(void (SpaSalonGameManager::*enable)(bool)) {
  SpaSalonGameManager* spa = SpaSalonGameManager::Instance.get();
  if (!spa) return;
  spa->DisableAllPaintSurfaceColliders();
  (spa->*enable)(true);
}

}  // namespace

void ReferencesObject::Bind(ClassBinder<ReferencesObject>& b) {
  using R = ReferencesObject;
  b.Op("CloseEyesAndDisableBlinking", &R::CloseEyesAndDisableBlinking);
  b.Op("EnableSoapTarget", &R::EnableSoapTarget).Op("EnableTanningTarget", &R::EnableTanningTarget);
  b.Op("EnableEyeCirclesTarget", &R::EnableEyeCirclesTarget);
}

void ReferencesObject::CloseEyesAndDisableBlinking() {
  if (SpaSalonGameManager* spa = SpaSalonGameManager::Instance.get()) spa->DisableBlinkingAndCloseEyes();
}
void ReferencesObject::EnableSoapTarget() { OnlyTarget(&SpaSalonGameManager::SetActiveSoapTargetMeshCollider); }
void ReferencesObject::EnableTanningTarget() { OnlyTarget(&SpaSalonGameManager::SetActiveTanningTargetMeshCollider); }
void ReferencesObject::EnableEyeCirclesTarget() {
  OnlyTarget(&SpaSalonGameManager::SetActiveEyeCirclesMeshCollider);
}

}  // namespace wd
