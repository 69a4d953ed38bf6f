/*
 * Carries a salon tool through a drag, with the recipe for its type deciding each effect.
 * OnBeginDrag raises the node and PickUp sets up collider, brushes, eyes, sounds and the carried
 * node; OnDrag moves that node; EndDragSteps puts things back and lets Drop finish. A drag can end
 * by the finger lifting, by StopDraging when a piece touches its goal, or by an application pause,
 * and dragging_ makes sure the ending runs once per drag. Clicks matter only while the tool is
 * locked.
 */
#include "spa/Tool.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardedRequest.h"
#include "common/DragTopLimit.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SortingOverride.h"
#include "platform/scene/TypeInfo.h"
#include "shell/SoundManager.h"
#include "spa/ToolRecipe.h"
#include "spa/TreatedFace.h"

namespace wd {
namespace {

constexpr std::string_view kTutorial = "Tutorial";
constexpr int kLiftedOrder = 3;  // the tool's own node while it is carried
constexpr int kLockSeed = 256;   // the tanning lock area grows from this pixel

SortingOverride* SortingOf(Node* node) { return node ? node->GetComponent<SortingOverride>() : nullptr; }

}  // namespace

void Tool::Bind(ClassBinder<Tool>& b) {
  b.Field("type", &Tool::type).Field("isUnlocked", &Tool::isUnlocked).Field("lockedImg", &Tool::lockedImg);
  b.Field("paintTexture", &Tool::paintTexture).Field("mask", &Tool::mask).Field("color", &Tool::color);
  b.Field("paintTargets", &Tool::paintTargets);
  b.Field("body", &Tool::body).Field("paintPoint", &Tool::paintPoint).Field("effect", &Tool::effect);
  b.Field("carried", &Tool::carried).Field("turned", &Tool::turned);
  b.Op("StopDraging", &Tool::StopDraging);
}

// The node itself is tried before its ancestors. Null is accepted and gives null, so callers can
// pass a parent that may not exist.
Tool* Tool::On(Node* node) {
  for (; node; node = node->parent())
    if (Tool* tool = node->GetComponent<Tool>()) return tool;
  return nullptr;
}

void Tool::Start() {
  topLimit = DragTopLimit::Find();
  face_ = TreatedFace::InScene();
  recipe_ = ToolRecipe::Find(type);
  if (!recipe_)
    Log::Error("Tool: \"" + node().Path() + "\" has type " + std::to_string(static_cast<int>(type)) +
               ", which is no tool; it stays on the shelf");
}

// --- locked tools ---

void Tool::OnPointerClick(const PointerEvent&) {
  // This is the one place in the drag and click handling that asks isUnlocked; OnBeginDrag does
  // not.
  if (isUnlocked) return;
  if (!AdsManager::instance || !AdsManager::instance->_Adsenabled) return;
  // The unlocking happens in the callback, not on the click, and lasts only as long as this
  // component keeps the flag.
  RewardedRequest::Start(*this, [this] {
    isUnlocked = true;
    if (lockedImg) lockedImg->SetActive(false);
  });
}

// --- drag begin ---

void Tool::OnBeginDrag(const PointerEvent&) {
  // Without a recipe dragging_ stays off, so the later drag and end events do nothing either.
  if (!recipe_) return;
  if (Node* canvas = Scene::Root("Canvas"))
    if (Node* tutorial = canvas->FindOrNull(kTutorial)) tutorial->SetActive(false);
  // EndDragSteps destroys this component and clears the reference, so each drag adds a new one.
  if (!lift_) lift_ = node().AddComponent<SortingOverride>();
  lift_->overrideSorting = true;
  lift_->sortingOrder = kLiftedOrder;
  Log::Info("POCEO DRAG");
  PlaySound("interact");
  dragging_ = true;
  PickUp(*recipe_);
}

void Tool::PickUp(const ToolRecipe& recipe) {
  SwitchCollider(recipe);
  if (recipe.hidesCucumbers && face_) face_->HideCucumbers();
  PlaySound(recipe.heldSound);
  if (recipe.brush != BrushKind::None) ForEachTarget([&](PaintSurface& surface) { SetBrush(surface, recipe); });
  if (recipe.closesEyes && face_) face_->HoldEyesClosed(true);
  // A hook with a carry step chooses the node that follows the finger; otherwise it is the whole
  // body.
  if (recipe.hook && recipe.hook->carry) CarryPiece(*recipe.hook);
  else GrabBody();
  if (recipe.showsCarried && carried) carried->SetActive(true);
  if (recipe.particles) PlayEffect(true);
  Turn(recipe.turn);
  // Read before the first OnDrag raises the body, so that the drop can restore the resting order.
  if (const SortingOverride* sorting = SortingOf(body.get())) restOrder_ = sorting->sortingOrder;
}

void Tool::SwitchCollider(const ToolRecipe& recipe) {
  // A tool limited to its targets but having none leaves the colliders as the previous tool set
  // them.
  if (!face_ || (recipe.colliderWithTargetsOnly && paintTargets.empty())) return;
  face_->OnlyCollider(recipe.collider);
}

void Tool::CarryPiece(const ToolHook& hook) {
  objectBeingDragged = hook.carry(*this);
  if (hook.keepsStart && objectBeingDragged) startPosition = objectBeingDragged->anchoredPosition();
}

void Tool::GrabBody() {
  objectBeingDragged = body;
  if (!body) return;
  // Kept as anchored position and local scale because EndDragSteps writes those back, although
  // OnDrag moves the node by world position.
  startPosition = body->anchoredPosition();
  startScale = body->localScale();
}

template <class F>
void Tool::ForEachTarget(F&& f) {
  for (const Ref<Node>& target : paintTargets)
    if (PaintSurface* surface = target ? target->GetComponent<PaintSurface>() : nullptr) f(*surface);
}

void Tool::SetBrush(PaintSurface& surface, const ToolRecipe& recipe) {
  if (recipe.brush == BrushKind::Tanning) TanningBrush(surface, recipe.brushSize);
  else PatternBrush(surface, recipe.brushSize);
  // Drop turns off only the use of the ray source; the source itself stays set on the surface.
  if (recipe.paintsAtPoint) {
    surface.SetRaySource(paintPoint.get());
    surface.SetUseRaySource(true);
  }
  // Drawing starts last, once the brush is fully set.
  surface.SetDrawing(true);
}

void Tool::PatternBrush(PaintSurface& surface, int size) {
  // The brush belongs to the surface and keeps what the previous tool set, so the lock area and
  // brush alpha that TanningBrush turns on are explicitly turned off here.
  VectorBrush& brush = surface.brush;
  brush.shape = BrushShape::Circle;
  brush.width = brush.height = size;
  brush.color = Color::Clear();
  brush.pattern = paintTexture;
  brush.additive = false;
  brush.paintOverBlack = true;
  brush.keepInsideLockArea = false;
  brush.useBrushAlpha = false;
  surface.brushMode = BrushMode::Pattern;
  surface.drawMode = DrawMode::Pattern;
}

// Colour inside the lock area of the skin: the brush keeps to the area around the
// seed pixel, as the surface's lock settings draw it (from its picture or its mask).
void Tool::TanningBrush(PaintSurface& surface, int size) {
  // Set ahead of CreateLockAreaFromPixel, because the lock area may be drawn from the mask.
  surface.SetMask(mask);
  VectorBrush& brush = surface.brush;
  brush.shape = BrushShape::Circle;
  brush.width = brush.height = size;
  brush.color = color;
  brush.pattern = nullptr;
  brush.additive = false;
  brush.paintOverBlack = false;
  brush.keepInsideLockArea = true;
  brush.useBrushAlpha = true;
  surface.CreateLockAreaFromPixel(kLockSeed, kLockSeed);
}

void Tool::Turn(float degrees) {
  // The turn is relative, so pick-up and drop must come in pairs: with a recipe turn of 30, a node
  // resting at 10 goes to 40 and back to 10.
  if (degrees != 0 && turned) turned->rect().rotationZ += degrees;
}

void Tool::PlayEffect(bool play) {
  auto* particles = effect ? effect->GetComponent<ParticleEffect>() : nullptr;
  if (!particles) return;
  if (play)
    particles->Play();
  else
    particles->Stop(true, false);
}

// --- drag ---

void Tool::OnDrag(const PointerEvent& event) {
  const Vec3 world = DragTopLimit::WorldPoint(event.position, topLimit.get());
  Node* dragged = objectBeingDragged.get();
  // After StopDraging the finger may still be down; the cleared reference makes its remaining drag
  // events move nothing.
  if (!dragged || !recipe_) return;
  dragged->SetPosition(world);
  Carry(*recipe_);
}

// The carried node at its drag scale, and the whole body (whatever part of it is
// carried) above every other tool.
void Tool::Carry(const ToolRecipe& recipe) {
  // Scale and order change with the first drag event rather than at pick-up, and are written again
  // on each one.
  objectBeingDragged->SetLocalScale({recipe.dragScale, recipe.dragScale, recipe.dragScale});
  SetHeldOrder(recipe.heldOrder);
}

void Tool::SetHeldOrder(int order) {
  if (SortingOverride* sorting = SortingOf(body.get())) sorting->sortingOrder = order;
}

// --- drag end ---

void Tool::OnEndDrag(const PointerEvent&) { EndDragSteps(); }

void Tool::StopDraging() {
  EndDragSteps();
  // Cleared only after the end steps, which still need the node to put it back and to hide it.
  objectBeingDragged = nullptr;
}

// The flag is ignored, so both values lead to the same steps. An idle tool still stops drawing on
// its targets.
void Tool::OnApplicationPause(bool) {
  if (dragging_)
    EndDragSteps();
  else
    SetDrawingOnTargets(false);
  objectBeingDragged = nullptr;
}

void Tool::EndDragSteps() {
  // When a contact has already ended the drag, the finger's own end event stops here. Without
  // this, Drop would run twice and turn the node back too far.
  if (!dragging_) return;
  dragging_ = false;
  if (SortingOverride* lift = lift_.get()) {
    // Switched off explicitly, so the lowering does not depend on when the component is removed.
    lift->overrideSorting = false;
    lift->Destroy();
  }
  lift_ = nullptr;
  SetDrawingOnTargets(false);
  if (Node* dragged = objectBeingDragged.get()) {
    dragged->SetAnchoredPosition(startPosition);
    dragged->SetLocalScale(startScale);
  }
  SetHeldOrder(restOrder_);
  // Done for every recipe, including those that never closed the eyes.
  if (face_) face_->HoldEyesClosed(false);
  // Runs while the carried node is still referenced, since a dropped hook such as HideCarried asks
  // the tool for it.
  if (recipe_) Drop(*recipe_);
}

// Undoes the recipe's part of PickUp. The chosen collider and the cucumbers taken off are not
// restored by these steps.
void Tool::Drop(const ToolRecipe& recipe) {
  if (recipe.particles) PlayEffect(false);
  StopSound(recipe.heldSound);
  if (recipe.showsCarried && carried) carried->SetActive(false);
  PlaySound(recipe.dropSound);
  if (recipe.paintsAtPoint) SetUseRaySourceOnTargets(false);
  Turn(-recipe.turn);
  // Last, so the hook finds the effect, sounds and turn already settled.
  if (recipe.hook && recipe.hook->dropped) recipe.hook->dropped(*this);
}

void Tool::SetDrawingOnTargets(bool on) {
  ForEachTarget([on](PaintSurface& surface) { surface.SetDrawing(on); });
}

void Tool::SetUseRaySourceOnTargets(bool on) {
  ForEachTarget([on](PaintSurface& surface) { surface.SetUseRaySource(on); });
}

// --- sounds ---

void Tool::PlaySound(std::string_view name) {
  // An empty name means that the recipe has no sound for this step.
  if (name.empty()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string(name));
}

void Tool::StopSound(std::string_view name) {
  if (name.empty()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(std::string(name));
}

}  // namespace wd
