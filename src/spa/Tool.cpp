#include "spa/Tool.h"

#include "ads/AdsManager.h"
#include "ads/RewardedRequest.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SortingOverride.h"
#include "platform/scene/TypeInfo.h"
#include "common/DragTopLimit.h"
#include "spa/SpaSalonGameManager.h"
#include "shell/SoundManager.h"

namespace wd {
namespace {

constexpr int kSpongeBrush = 30;
constexpr int kEyeCircleBrush = 30;
constexpr int kWideBrush = 40;  // shower, towel, face mask
constexpr int kTanningBrush = 32;
constexpr int kLockSeed = 256;  // the tanning lock area grows from this pixel

Node* CanvasChild(std::string_view path) {
  Node* canvas = Scene::Root("Canvas");
  return canvas ? canvas->FindOrNull(path) : nullptr;
}

SpaSalonGameManager* Spa() { return SpaSalonGameManager::Instance.get(); }

void SetSortOrder(Node* node, int order) {
  if (!node) return;
  if (auto* sorting = node->GetComponent<SortingOverride>()) sorting->sortingOrder = order;
}

}  // namespace

void Tool::Bind(ClassBinder<Tool>& b) {
  b.Field("type", &Tool::type).Field("isUnlocked", &Tool::isUnlocked).Field("lockedImg", &Tool::lockedImg);
  b.Field("paintTexture", &Tool::paintTexture).Field("mask", &Tool::mask).Field("color", &Tool::color);
  b.Field("paintTargets", &Tool::paintTargets);
  b.Op("StopDraging", &Tool::StopDraging);
}

Tool* Tool::On(Node* node) {
  for (; node; node = node->parent())
    if (Tool* tool = node->GetComponent<Tool>()) return tool;
  return nullptr;
}

void Tool::Start() { topLimit = DragTopLimit::Find(); }

Node* Tool::Body() const { return node().child(0); }

// --- locked tools ---

void Tool::OnPointerClick(const PointerEvent&) {
  if (isUnlocked) return;
  if (!AdsManager::instance || !AdsManager::instance->_Adsenabled) return;
  RewardedRequest::Start(*this, [this] {
    isUnlocked = true;
    if (lockedImg) lockedImg->SetActive(false);
  });
}

// --- drag begin ---

void Tool::OnBeginDrag(const PointerEvent&) {
  if (Node* tutorial = CanvasChild(kTutorial)) tutorial->SetActive(false);
  if (!lift_) lift_ = node().AddComponent<SortingOverride>();
  lift_->overrideSorting = true;
  lift_->sortingOrder = kLiftedOrder;
  Log::Info("POCEO DRAG");
  PlaySound("interact");
  cucumberLeft_ = CanvasChild(kCucumberLeft);
  cucumberRight_ = CanvasChild(kCucumberRight);
  dragging_ = true;
  BeginTypeSteps();
}

void Tool::BeginTypeSteps() {
  Node* body = Body();
  switch (type) {
    case ToolType::Tweezers:
      GrabBody();
      CloseEyes();
      break;
    case ToolType::Sponge:
      OnlySoapCollider();
      PatternBrushOnTargets(kSpongeBrush, nullptr);
      CloseEyes();
      GrabBody();
      break;
    case ToolType::PimplePopper:
      GrabBody();
      CloseEyes();
      HideCucumbers();
      break;
    case ToolType::Cucumber: {
      Node* first = body ? body->child(1) : nullptr;
      Node* slice = first && first->activeSelf() ? body->child(2) : first;
      if (slice) slice->SetActive(true);
      objectBeingDragged = slice;
      CloseEyes();
      break;
    }
    case ToolType::Bandage: {
      Node* piece = body ? body->child(0) : nullptr;
      if (piece) {
        piece->SetActive(true);
        startPosition = piece->anchoredPosition();
      }
      objectBeingDragged = piece;
      break;
    }
    case ToolType::Shower:
      OnlySoapCollider();
      HideCucumbers();
      PlaySound("shower");
      PatternBrushOnTargets(kWideBrush, body ? body->FindOrNull(kToolTip) : nullptr);
      CloseEyes();
      GrabBody();
      PlayBodyParticles(true);
      break;
    case ToolType::EyeCircleRemover:
      OnlyEyeCirclesCollider();
      HideCucumbers();
      PatternBrushOnTargets(kEyeCircleBrush, body ? body->child(0) : nullptr);
      GrabBody();
      break;
    case ToolType::Steamer:
      PlaySound("steam");
      GrabBody();
      PlayBodyParticles(true);
      CloseEyes();
      break;
    case ToolType::Towel:
      ForEachTarget([this](PaintSurface& surface) {
        OnlySoapCollider();
        PatternBrush(surface, kWideBrush, nullptr);
      });
      CloseEyes();
      GrabBody();
      break;
    case ToolType::TanningCream:
      OnlyTanningCollider();
      TurnCreamBase(-kCreamBaseTurn);
      HideCucumbers();
      ForEachTarget([this](PaintSurface& surface) { TanningBrush(surface); });
      GrabBody();
      break;
    case ToolType::FaceMask:
      OnlySoapCollider();
      PatternBrushOnTargets(kWideBrush, body);
      CloseEyes();
      if (Node* carried = body ? body->child(0) : nullptr) carried->SetActive(true);
      GrabBody();
      break;
  }
}

void Tool::GrabBody() {
  Node* body = Body();
  objectBeingDragged = body;
  if (!body) return;
  startPosition = body->anchoredPosition();
  startScale = body->localScale();
}

void Tool::HideCucumbers() {
  for (const Ref<Node>& cucumber : {cucumberLeft_, cucumberRight_})
    if (cucumber && cucumber->activeSelf()) cucumber->SetActive(false);
}

void Tool::CloseEyes() {
  if (SpaSalonGameManager* spa = Spa()) spa->DisableBlinkingAndCloseEyes();
}

void Tool::OnlySoapCollider() {
  if (SpaSalonGameManager* spa = Spa()) {
    spa->DisableAllPaintSurfaceColliders();
    spa->SetActiveSoapTargetMeshCollider(true);
  }
}

void Tool::OnlyTanningCollider() {
  if (SpaSalonGameManager* spa = Spa()) {
    spa->DisableAllPaintSurfaceColliders();
    spa->SetActiveTanningTargetMeshCollider(true);
  }
}

void Tool::OnlyEyeCirclesCollider() {
  if (SpaSalonGameManager* spa = Spa()) {
    spa->DisableAllPaintSurfaceColliders();
    spa->SetActiveEyeCirclesMeshCollider(true);
  }
}

template <class F>
void Tool::ForEachTarget(F&& f) {
  for (const Ref<Node>& target : paintTargets)
    if (PaintSurface* surface = target ? target->GetComponent<PaintSurface>() : nullptr) f(*surface);
}

void Tool::PatternBrush(PaintSurface& surface, int size, Node* raySource) {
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
  if (raySource) {
    surface.SetRaySource(raySource);
    surface.SetUseRaySource(true);
  }
  surface.SetDrawing(true);
}

void Tool::PatternBrushOnTargets(int size, Node* raySource) {
  ForEachTarget([&](PaintSurface& surface) { PatternBrush(surface, size, raySource); });
}

void Tool::TanningBrush(PaintSurface& surface) {
  surface.SetMask(mask);
  VectorBrush& brush = surface.brush;
  brush.shape = BrushShape::Circle;
  brush.width = brush.height = kTanningBrush;
  brush.color = color;
  brush.pattern = nullptr;
  brush.additive = false;
  brush.paintOverBlack = false;
  brush.keepInsideLockArea = true;
  brush.useBrushAlpha = true;
  surface.CreateLockAreaFromPixel(kLockSeed, kLockSeed);
  Node* body = Body();
  Node* head = body ? body->child(0) : nullptr;
  surface.SetRaySource(head ? head->child(0) : nullptr);
  surface.SetUseRaySource(true);
  surface.SetDrawing(true);
}

void Tool::TurnCreamBase(float degrees) {
  if (Node* base = node().FindOrNull(kCreamBase)) base->rect().rotationZ += degrees;
}

void Tool::PlayBodyParticles(bool play) {
  Node* body = Body();
  Node* effectNode = body ? body->child(0) : nullptr;
  auto* effect = effectNode ? effectNode->GetComponent<ParticleEffect>() : nullptr;
  if (!effect) return;
  if (play)
    effect->Play();
  else
    effect->Stop(true, false);
}

// --- drag ---

void Tool::OnDrag(const PointerEvent& event) {
  const Vec3 world = DragTopLimit::WorldPoint(event.position, topLimit.get());
  Node* dragged = objectBeingDragged.get();
  if (!dragged) return;
  dragged->SetPosition(world);
  SortDragged();
}

void Tool::SortDragged() {
  Node* dragged = objectBeingDragged.get();
  switch (type) {
    case ToolType::FaceMask:
      dragged->SetLocalScale({1, 1, 1});
      SetSortOrder(node().child(1), kFaceMaskOrder);
      break;
    case ToolType::Cucumber:
      dragged->SetLocalScale({3, 3, 3});
      SetSortOrder(dragged->parent(), kLiftedOrder);
      break;
    case ToolType::Bandage:
      dragged->SetLocalScale({2, 2, 2});
      SetSortOrder(Body(), kLiftedOrder);
      break;
    default:
      dragged->SetLocalScale({1, 1, 1});
      SetSortOrder(dragged, kLiftedOrder);
      break;
  }
}

// --- drag end ---

void Tool::OnEndDrag(const PointerEvent&) { EndDragSteps(); }

void Tool::StopDraging() {
  EndDragSteps();
  objectBeingDragged = nullptr;
}

void Tool::OnApplicationPause(bool) {
  if (dragging_)
    EndDragSteps();
  else
    SetDrawingOnTargets(false);
  objectBeingDragged = nullptr;
}

void Tool::EndDragSteps() {
  if (!dragging_) return;
  dragging_ = false;
  if (SortingOverride* lift = lift_.get()) {
    lift->overrideSorting = false;
    lift->Destroy();
  }
  lift_ = nullptr;
  SetDrawingOnTargets(false);
  if (Node* dragged = objectBeingDragged.get()) {
    dragged->SetAnchoredPosition(startPosition);
    dragged->SetLocalScale(startScale);
  }
  if (SpaSalonGameManager* spa = Spa()) spa->EnableBlinkingAndOpenEyes();
  EndTypeSteps();
}

void Tool::EndTypeSteps() {
  Node* body = Body();
  switch (type) {
    case ToolType::Tweezers:
      if (Node* tweezers = body ? body->child(0) : nullptr)
        if (auto* animator = tweezers->GetComponent<Animator>()) animator->SetTrigger("Stop");
      break;
    case ToolType::PimplePopper:
      PlaySound("pimples");
      break;
    case ToolType::Cucumber:
    case ToolType::Bandage:
      if (objectBeingDragged) objectBeingDragged->SetActive(false);
      break;
    case ToolType::Shower:
      PlayBodyParticles(false);
      StopSound("shower");
      SetUseRaySourceOnTargets(false);
      break;
    case ToolType::EyeCircleRemover:
      SetUseRaySourceOnTargets(false);
      break;
    case ToolType::Steamer:
      PlayBodyParticles(false);
      StopSound("steam");
      break;
    case ToolType::TanningCream:
      SetUseRaySourceOnTargets(false);
      TurnCreamBase(kCreamBaseTurn);
      break;
    case ToolType::FaceMask:
      if (Node* carried = body ? body->child(0) : nullptr) carried->SetActive(false);
      PlaySound("natural");
      SetUseRaySourceOnTargets(false);
      break;
    case ToolType::Sponge:
    case ToolType::Towel:
      break;
  }
}

void Tool::SetDrawingOnTargets(bool on) {
  ForEachTarget([on](PaintSurface& surface) { surface.SetDrawing(on); });
}

void Tool::SetUseRaySourceOnTargets(bool on) {
  ForEachTarget([on](PaintSurface& surface) { surface.SetUseRaySource(on); });
}

// --- sounds ---

void Tool::PlaySound(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}

void Tool::StopSound(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(name);
}

}  // namespace wd
