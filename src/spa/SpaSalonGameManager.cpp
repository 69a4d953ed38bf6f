/*
 * Runs the spa scene and serves the tools as their TreatedFace. Start prepares the catalogue copy
 * and the face, then launches two sequences: one gives the painting surfaces their pictures at the
 * end of the frame, the other blinks until it is stopped. canBlink is what the blink loop and the
 * tools share: the loop keeps running during a hold, but its attempts to open the eyes are
 * refused. Leaving for another scene goes through Leave.
 */
#include "spa/SpaSalonGameManager.h"

#include <utility>

#include "ads/AdsManager.h"
#include "platform/core/AppStatic.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/RawImage.h"
#include "platform/scene/TypeInfo.h"
#include "common/WorkingCopy.h"
#include "shell/GameBackKey.h"
#include "shell/LeaveRule.h"
#include "shell/SceneTransition.h"
#include "spa/SpaFace.h"

namespace wd {
namespace {

// An empty reference and a node without a mesh collider are both passed over, so callers need no
// checks.
void SetCollider(const Ref<Node>& surface, bool state) {
  if (!surface) return;
  if (auto* collider = surface->GetComponent<MeshCollider>()) collider->SetEnabled(state);
}

// The painting surface takes the picture its raw image shows and paints into a copy.
void HandOverPicture(const Ref<Node>& surface) {
  if (!surface) return;
  auto* paint = surface->GetComponent<PaintSurface>();
  auto* raw = surface->GetComponent<RawImage>();
  // With either component missing, the surface is left as it was.
  if (paint && raw) paint->SetTexture(raw->texture);
}

}  // namespace


// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&SpaSalonGameManager::ResetStatics);

// Instance is static and would otherwise carry over from one run to the next.
void SpaSalonGameManager::ResetStatics() { Instance.Reset(); }

void SpaSalonGameManager::Bind(ClassBinder<SpaSalonGameManager>& b) {
  using M = SpaSalonGameManager;
  b.Field("Data", &M::Data).Field("soapTarget", &M::soapTarget).Field("tanningTarget", &M::tanningTarget);
  b.Field("circleLeft", &M::circleLeft).Field("circleRight", &M::circleRight).Field("canBlink", &M::canBlink);
  b.Field("OpenEyesBlinkDelay", &M::OpenEyesBlinkDelay).Field("ClosedEyesBlinkDelay", &M::ClosedEyesBlinkDelay);
  // LoadGirl is overloaded, so the cast is needed to pick the version that takes an index.
  b.Op("LoadGirl", static_cast<void (M::*)(int)>(&M::LoadGirl));
  b.Op("SetActiveSoapTargetMeshCollider", &M::SetActiveSoapTargetMeshCollider);
  b.Op("SetActiveTanningTargetMeshCollider", &M::SetActiveTanningTargetMeshCollider);
  b.Op("SetActiveEyeCirclesMeshCollider", &M::SetActiveEyeCirclesMeshCollider);
  b.Op("DisableAllPaintSurfaceColliders", &M::DisableAllPaintSurfaceColliders);
  b.Op("CloseEyes", &M::CloseEyes).Op("OpenEyes", &M::OpenEyes);
  b.Op("DisableBlinkingAndCloseEyes", &M::DisableBlinkingAndCloseEyes);
  b.Op("EnableBlinkingAndOpenEyes", &M::EnableBlinkingAndOpenEyes);
  b.Op("LoadNextLevel", &M::LoadNextLevel).Op("BackToMap", &M::BackToMap).Op("BackToHome", &M::BackToHome);

  // Built from the same constant that SpaFace::InScene searches with, so the requirement and the
  // lookup cannot drift apart.
  b.Requires("/Canvas/" + std::string(SpaFace::kPath));
  b.Requires("/Canvas/Transition");
}

void SpaSalonGameManager::Awake() { Instance.Claim(*this); }

void SpaSalonGameManager::OnDestroy() {
  Instance.Release(*this);
}

void SpaSalonGameManager::Start() {
  Input::SetMultiTouchEnabled(false);
  // LoadGirl at the end of Start reads this copy, so it has to exist by then. Later selections
  // change the copy and not the configured catalogue.
  working_ = wd::MakeWorkingCopy(Data, *this, "SpaSalonGameManager");
  // Overrides whatever value the scene gave this bound field.
  canBlink = true;
  face_ = SpaFace::InScene();
  // Comes before the hiding of the tanning surface and before the hand-over, since both use the
  // references filled in here.
  TakeFaceSurfaces();
  if (tanningTarget) tanningTarget->SetActive(false);
  StartSequence(InitializePaintSurfaces());
  StartSequence(Blinking());
  LoadGirl();
}

void SpaSalonGameManager::TakeFaceSurfaces() {
  SpaFace* face = face_.get();
  if (!face) return;
  eyesHolder = face->eyesHolder;
  // The pairs hold addresses, so the assignment reaches the members themselves. A surface named in
  // the scene wins over the face's, whereas eyesHolder above is taken from the face in any case.
  for (auto [own, faces] : {std::pair{&soapTarget, &face->soapTarget}, std::pair{&tanningTarget, &face->tanningTarget},
                            std::pair{&circleLeft, &face->circleLeft}, std::pair{&circleRight, &face->circleRight}})
    if (!*own) *own = *faces;
}

void SpaSalonGameManager::Update() {
  if (GameBackKey::LeavePressed()) BackToMap();
}

// --- the girl ---

void SpaSalonGameManager::LoadGirl() {
  const SpaGirl* girl = catalogue().SelectedGirl();
  if (!girl) {
    // Reached with an empty list or an index outside it; the face is not touched.
    Log::Error("SpaSalonGameManager: the catalogue has no girl at position " +
               std::to_string(catalogue().selectedGirlIndex) + "; the face keeps the scene's pictures");
    return;
  }
  if (SpaFace* face = face_.get()) face->ShowGirl(*girl);
}

void SpaSalonGameManager::LoadGirl(int index) {
  // The index is stored unchecked. With four girls, index 4 is kept in the working copy, and
  // LoadGirl then logs an error and leaves the current pictures. Nothing is written to the store
  // here.
  catalogue().selectedGirlIndex = index;
  LoadGirl();
}

// --- the painting surfaces ---

Sequence SpaSalonGameManager::InitializePaintSurfaces() {
  co_await EndOfFrame();
  // A repeated run ends here, so the pictures are handed over once.
  if (paintSurfacesInitialized) co_return;
  HandOverPicture(soapTarget);
  // Ends the hiding that Start began.
  if (tanningTarget) tanningTarget->SetActive(true);
  HandOverPicture(tanningTarget);
  HandOverPicture(circleLeft);
  HandOverPicture(circleRight);
  paintSurfacesInitialized = true;
}

void SpaSalonGameManager::SetActiveSoapTargetMeshCollider(bool state) { SetCollider(soapTarget, state); }
void SpaSalonGameManager::SetActiveTanningTargetMeshCollider(bool state) { SetCollider(tanningTarget, state); }
void SpaSalonGameManager::SetActiveEyeCirclesMeshCollider(bool state) {
  SetCollider(circleLeft, state);
  SetCollider(circleRight, state);
}

void SpaSalonGameManager::DisableAllPaintSurfaceColliders() {
  SetCollider(soapTarget, false);
  SetCollider(circleLeft, false);
  SetCollider(circleRight, false);
  SetCollider(tanningTarget, false);
}

// --- the eyes ---

void SpaSalonGameManager::CloseEyes() {
  // Unlike OpenEyes, this ignores canBlink, which is why the eyes can still be closed after
  // blinking is turned off.
  if (SpaFace* face = face_.get()) face->ShowEyes(false);
}

void SpaSalonGameManager::OpenEyes() {
  // The test sits here and not in the blink loop, so it covers every caller.
  if (!canBlink) return;
  if (SpaFace* face = face_.get()) face->ShowEyes(true);
}

void SpaSalonGameManager::DisableBlinkingAndCloseEyes() {
  canBlink = false;
  CloseEyes();
}

void SpaSalonGameManager::EnableBlinkingAndOpenEyes() {
  // The flag has to be set first, or OpenEyes would return without doing anything.
  canBlink = true;
  OpenEyes();
}

// --- the tools' face ---

void SpaSalonGameManager::OnlyCollider(Surface surface) {
  // None changes nothing: the surface chosen by the previous tool stays the one that can be hit.
  if (surface == Surface::None) return;
  // Everything goes off first, so that only the requested surface, or the pair of eye circles, is
  // left on.
  DisableAllPaintSurfaceColliders();
  switch (surface) {
    case Surface::Soap: SetActiveSoapTargetMeshCollider(true); break;
    case Surface::Tanning: SetActiveTanningTargetMeshCollider(true); break;
    case Surface::EyeCircles: SetActiveEyeCirclesMeshCollider(true); break;
    case Surface::None: break;
  }
}

void SpaSalonGameManager::HoldEyesClosed(bool closed) {
  if (closed) DisableBlinkingAndCloseEyes();
  else EnableBlinkingAndOpenEyes();
}

void SpaSalonGameManager::HideCucumbers() {
  if (SpaFace* face = face_.get()) face->HideCucumbers();
}

Sequence SpaSalonGameManager::Blinking() {
  // With the default delays a cycle takes 3 s: 2.5 open and 0.5 closed. The loop keeps its own
  // time through a hold, so the first blink after one may come sooner than 2.5 s.
  for (;;) {
    OpenEyes();
    co_await WaitSeconds(OpenEyesBlinkDelay);
    CloseEyes();
    co_await WaitSeconds(ClosedEyesBlinkDelay);
  }
}

// --- leaving ---

void SpaSalonGameManager::Leave(std::string sceneName) {
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kSpaSalon, SceneTransition::kNoPreWait));
}

void SpaSalonGameManager::LoadNextLevel() {
  // BackToMap and BackToHome make no such call.
  AdsManager::CountAdOccasion();
  Leave(std::string(kNextScene));
}
void SpaSalonGameManager::BackToMap() { Leave("MapScene"); }
void SpaSalonGameManager::BackToHome() { Leave("HomeScene"); }

}  // namespace wd
