/*
 * Forwards scene operations without arguments to the scene's TreatedFace, looked up in Start;
 * while that reference is empty, each call does nothing.
 */
#include "spa/ReferencesObject.h"

#include "platform/scene/TypeInfo.h"
#include "spa/TreatedFace.h"

namespace wd {

void ReferencesObject::Bind(ClassBinder<ReferencesObject>& b) {
  using R = ReferencesObject;
  b.Op("CloseEyesAndDisableBlinking", &R::CloseEyesAndDisableBlinking);
  b.Op("EnableSoapTarget", &R::EnableSoapTarget).Op("EnableTanningTarget", &R::EnableTanningTarget);
  b.Op("EnableEyeCirclesTarget", &R::EnableEyeCirclesTarget);
}

void ReferencesObject::Start() { face_ = TreatedFace::InScene(); }

void ReferencesObject::CloseEyesAndDisableBlinking() {
  // The hold lasts until something passes false, as a Tool does when its drag ends.
  if (face_) face_->HoldEyesClosed(true);
}

// A later call replaces the earlier target rather than adding to it.
void ReferencesObject::OnlyTarget(Surface surface) {
  if (face_) face_->OnlyCollider(surface);
}

void ReferencesObject::EnableSoapTarget() { OnlyTarget(Surface::Soap); }
void ReferencesObject::EnableTanningTarget() { OnlyTarget(Surface::Tanning); }
void ReferencesObject::EnableEyeCirclesTarget() { OnlyTarget(Surface::EyeCircles); }

}  // namespace wd
