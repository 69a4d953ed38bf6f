/*
 * Carries a node with the pointer and turns its contacts with listed targets into progress. A drag
 * moves the node under the canvas and raises its sorting order; the end of the drag undoes both.
 * Entering a target connects it, and its trigger mode decides whether its condition is tested once
 * or by a repeating sequence. The target's done event leads to TargetDone, which counts it and
 * finishes the item when the count meets targetsToBeDone. Start must have run before a drag,
 * because the way home uses the pose it records.
 */
#include "makeup/ItemDrag.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/RewardedRequest.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/render/SortingOverride.h"
#include "platform/scene/TypeInfo.h"
#include "common/DragTopLimit.h"
#include "makeup/TargetConditionBase.h"
#include "shell/SoundManager.h"

namespace wd {
namespace {

constexpr float kRubThreshold = 0.5f;  // squared screen pixels the pointer must move for a rub

float DistanceSquared(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

void ItemDrag::Bind(ClassBinder<ItemDrag>& b) {
  using T = ItemDrag;
  b.Field("isDraggable", &T::isDraggable).Field("lockedImg", &T::lockedImg);
  b.Field("targetsToBeDone", &T::targetsToBeDone).Field("targets", &T::targets);
  b.Field("lepring", &T::lepring).Field("draggingSpeed", &T::draggingSpeed);
  b.Field("backToStartPosition", &T::backToStartPosition);
  b.Field("scaleWhenGrabbed", &T::scaleWhenGrabbed).Field("scaleVector", &T::scaleVector);
  b.Field("resizeWhenGrabbed", &T::resizeWhenGrabbed).Field("resizeVector", &T::resizeVector);
  b.Field("rotateWenGrabbed", &T::rotateWenGrabbed).Field("rotationVector", &T::rotationVector);
  b.Field("itemDone", &T::itemDone).Field("OnDragStart", &T::OnDragStart).Field("OnDragEnd", &T::OnDragEnd);
  b.Op("Unlock", &T::Unlock).Op("DecreseTargetsToBeDone", &T::DecreseTargetsToBeDone);
  b.Op("TargetDone", &T::TargetDone);
  b.Requires("/Canvas/TopLimit");
}

void ItemDrag::Start() {
  startPos = node().localPosition();
  startParent = node().parent();
  startScale = node().localScale();
  startDeltaSize = node().sizeDelta();
  startRot = node().rotation();
  targetsDone = 0;
  // The start pose is already recorded here, so an item in a scene without the limit node can
  // still go home.
  Node* limit = DragTopLimit::Find("There is no 'TopLimit' game object on the scene!");
  if (!limit) return;
  topLimitNode_ = limit;
  topLimit = limit->position();
}

// --- dragging ---

void ItemDrag::OnBeginDrag(const PointerEvent& event) {
  if (!isDraggable) return;
  held_ = true;
  if (scaleWhenGrabbed) node().SetLocalScale(scaleVector);
  if (resizeWhenGrabbed) node().SetSizeDelta(resizeVector);
  if (rotateWenGrabbed) node().SetRotation(rotationVector.z);
  if (Node* canvas = Scene::Root("Canvas")) node().SetParent(canvas, true);
  OnDragStart.Invoke();
  // The first rub test of this drag measures from here, not from where an earlier drag left the
  // pointer.
  lastFramePointerPos = Vec3(Input::pointerPosition());
  if (!lift_) lift_ = node().AddComponent<SortingOverride>();
  lift_->overrideSorting = true;
  lift_->sortingOrder = kDraggedSortOrder;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("interact");
}

void ItemDrag::OnDrag(const PointerEvent& event) {
  if (!isDraggable || doneWhileHeld_) return;
  Vec3 target = DragTopLimit::WorldPoint(event.position, topLimitNode_.get());
  target.z = kDragDepth;
  targetMovePosition = target;
  if (!lepring) {
    node().SetPosition(target);
    return;
  }
  // Full strength once the app has run for 1.5 / draggingSpeed seconds.
  const float t = Clamp01(draggingSpeed * static_cast<float>(Time::fixedTime()) / 1.5f);
  node().SetPosition(Lerp(node().position(), target, t));
  // Interpolating with t below 1 only approaches the target, so the last 0.2 units are closed in
  // one go.
  if ((node().position() - target).Length() < kSnapDistance) node().SetPosition(target);
}

void ItemDrag::OnEndDrag(const PointerEvent& event) {
  held_ = false;
  doneWhileHeld_ = false;
  // Both branches end under startParent. Without backToStartPosition the item stays where it was
  // dropped and keeps its grabbed scale, size and rotation.
  if (backToStartPosition) GoBackToStart();
  else node().SetParent(startParent.get(), true);
  if (SortingOverride* lift = lift_.get()) lift->Destroy();
  lift_ = nullptr;
  OnDragEnd.Invoke();
}

void ItemDrag::GoBackToStart() {
  // startPos is local to startParent, so the parent has to be restored before the glide measures
  // its distance.
  node().SetParent(startParent.get(), true);
  if (scaleWhenGrabbed) node().SetLocalScale(startScale);
  if (resizeWhenGrabbed) node().SetSizeDelta(startDeltaSize);
  if (rotateWenGrabbed) node().SetRotation(startRot);
  StartSequence(GlideToStart());
}

Sequence ItemDrag::GlideToStart() {
  co_await NextFixedStep();
  co_await NextFixedStep();
  while ((node().localPosition() - startPos).Length() >= kSnapDistance) {
    // At a frame time of 1/60 s, t is 1/3: a gap of 9 shrinks to 6, then to 4. From 0.05 s upwards
    // t is clamped to 1 and one step arrives.
    const float t = Clamp01(Time::deltaTime() * kGlideRate / 1.5f);
    node().SetLocalPosition(Lerp(node().localPosition(), startPos, t));
    co_await NextFixedStep();
  }
  // The loop stops with less than kSnapDistance left; this makes the position exact.
  node().SetLocalPosition(startPos);
}

// --- targets ---

int ItemDrag::IndexOfTarget(const ContactArea2D& area) const {
  for (int i = 0; i < static_cast<int>(targets.size()); ++i)
    if (targets[i].get() == &area) return i;
  return -1;
}

bool ItemDrag::connected() const { return static_cast<bool>(currentTarget); }

void ItemDrag::OnContactEnter(ContactArea2D& other) {
  const int index = IndexOfTarget(other);
  if (index < 0) return;
  auto* target = other.GetComponent<TargetConditionBase>();
  if (!target) {
    Log::Error("You are missing a TargetCondition component");
    return;
  }
  // Connecting comes before any test, so that a condition that finishes at once finds the listener
  // and currentTarget in place.
  Connect(index, *target);
  switch (target->effectTriggerEnum) {
    case EEffectTriggerEnum::OnContactEnter:
      target->TargetCondition();
      break;
    case EEffectTriggerEnum::OnContactStay:
      // Must be true before the sequence starts, or its loop would end at the first check.
      onTargetPlace = true;
      StopTargetSequence();
      lastSequence = StartSequence(StaySequence(target));
      break;
    case EEffectTriggerEnum::OnRub:
      Log::Info("OnRub switch");
      onTargetPlace = true;
      StopTargetSequence();
      lastSequence = StartSequence(RubSequence(target));
      break;
    default:
      Log::Info("EffectTriggerEnum type not handeled");
      break;
  }
}

void ItemDrag::Connect(int index, TargetConditionBase& target) {
  // Leaving the earlier target first keeps its TargetDone from counting for this item.
  if (TargetConditionBase* earlier = currentTarget.get()) {
    earlier->TargetEffects_Stop();
    Disconnect();
  }
  currentTargetIndex = index;
  currentTarget = &target;
  // The listener keeps a Ref instead of a bare pointer, so an event that outlives the item finds
  // null and does nothing.
  doneListener_ = target.event_TargetDone.AddListener([self = Ref<ItemDrag>(this)] {
    if (ItemDrag* item = self.get()) item->TargetDone();
  });
}

void ItemDrag::OnContactExit(ContactArea2D& other) {
  // When the item passes from targets[0] to targets[1], a late exit from targets[0] no longer
  // matches the index and leaves the new connection alone. The index survives a disconnect, hence
  // the separate test of currentTarget below.
  if (currentTargetIndex >= static_cast<int>(targets.size()) || targets[currentTargetIndex].get() != &other) return;
  TargetConditionBase* target = currentTarget.get();
  if (!target) return;
  target->TargetEffects_Stop();
  Disconnect();
}

// Can be called with nothing connected. It does not stop the target's effects: the paths that
// leave a target do so beforehand, while TargetDone disconnects without it.
void ItemDrag::Disconnect() {
  TargetConditionBase* target = currentTarget.get();
  if (!target) return;
  Log::Info("DisconnectFromTarget");
  onTargetPlace = false;
  StopTargetSequence();
  target->event_TargetDone.RemoveListener(doneListener_);
  currentTarget = nullptr;
}

void ItemDrag::StopTargetSequence() {
  if (lastSequence) StopSequence(lastSequence);
  lastSequence = {};
}

Sequence ItemDrag::StaySequence(Ref<TargetConditionBase> target) {
  while (onTargetPlace) {
    // Looked up again at each step, since the target may go away between two of them.
    if (TargetConditionBase* condition = target.get()) {
      condition->TargetCondition();
      Log::Info("TriggerStay: " + condition->node().name());
    }
    co_await NextFixedStep();
  }
  co_await NextFrame();
}

Sequence ItemDrag::RubSequence(Ref<TargetConditionBase> target) {
  while (onTargetPlace) {
    currentPointerPos = Vec3(Input::pointerPosition());
    TargetConditionBase* condition = target.get();
    if (condition && DistanceSquared(currentPointerPos, lastFramePointerPos) > kRubThreshold) {
      condition->TargetCondition();
      Log::Info("Rubbing: " + condition->node().name());
    }
    // Updated even when no rub was counted, so each test sees the movement of one step and slow
    // movement does not add up.
    lastFramePointerPos = currentPointerPos;
    co_await NextFixedStep();
  }
}

void ItemDrag::TargetDone() {
  Log::Info("Target done");
  // Has to come before Disconnect, which clears currentTarget. A target without countTarget is
  // disconnected but adds nothing.
  if (TargetConditionBase* target = currentTarget.get(); target && target->countTarget) ++targetsDone;
  Disconnect();
  if (targetsDone == targetsToBeDone) ItemIsDone();
}

void ItemDrag::DecreseTargetsToBeDone() {
  --targetsToBeDone;
  // Lowering the need can itself finish the item: with 2 of 3 targets counted, one call is enough.
  if (targetsToBeDone == targetsDone) ItemIsDone();
}

// With every target counted, a later TargetDone counts past targetsToBeDone and never
// meets it again.
void ItemDrag::CountAsDone() { targetsDone = targetsToBeDone; }

void ItemDrag::ItemIsDone() {
  Log::Info("Item is done: " + node().name());
  if (auto* area = GetComponent<ContactArea2D>()) {
    area->SetEnabled(false);
    area->SetSimulated(false);
  }
  isDraggable = false;
  // Set only if a finger holds the item. Otherwise the flag would stay on until the end of the
  // next drag and block that drag.
  doneWhileHeld_ = held_;
  // The glide starts even with the finger still down; OnDrag ignores a finished item, so the two
  // do not pull against each other.
  if (backToStartPosition) GoBackToStart();
  Log::Info("crtn started");
  StartSequence(FireItemDoneLater());
}

Sequence ItemDrag::FireItemDoneLater() {
  // Runs apart from the glide, so itemDone does not wait for the item to arrive home.
  co_await WaitSeconds(kDoneDelay);
  itemDone.Invoke();
}

// --- locked items ---

void ItemDrag::Unlock() {
  if (!AdsManager::instance || !AdsManager::instance->_Adsenabled) return;
  // The callback holds its own reference to the picture and does not use the item. The reward
  // hides only that picture; isDraggable is not changed here.
  const Ref<Node> lock = lockedImg;
  RewardedRequest::Start(*this, [lock] {
    if (Node* shown = lock.get()) shown->SetActive(false);
  });
}

}  // namespace wd
