#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

template <class C>
class ClassBinder;
class ContactArea2D;
class SortingOverride;
class TargetConditionBase;

// A make-up or spa item the player drags with a finger onto its targets. Each
// target node carries a TargetConditionBase that decides when it is done; once
// `targetsToBeDone` counted targets are done the item is done: it stops being
// draggable, loses its contact area and physics, glides home when
// `backToStartPosition`, and fires `itemDone` 1 s later. The scene binds
// OnDragStart, OnDragEnd, itemDone and the targets' events to its effects.
//
// The item needs its own 2D contact area with a physics body, and the scene a node
// "Canvas/TopLimit": the item is never dragged above that node's height.
//
// An item done while the finger still holds it stays where its end put it until
// that finger lets go; only a new drag can carry it again.
//
// Only one target is connected at a time: entering another listed target first
// leaves the connected one (TargetEffects_Stop, then disconnect), so a target the
// item has left can never count for it.
class ItemDrag : public Component, public DragHandler {
 public:
  static constexpr float kDragDepth = 90;  // z of the dragged item
  static constexpr float kSnapDistance = 0.2f;
  static constexpr float kGlideRate = 30;  // the glide home moves frame time x 30 / 1.5 of the way per step
  static constexpr double kDoneDelay = 1;
  static constexpr int kDraggedSortOrder = 3;

  bool isDraggable = true;
  Ref<Node> lockedImg;
  std::int32_t targetsToBeDone = 0;
  std::vector<Ref<ContactArea2D>> targets;
  bool lepring = false;
  float draggingSpeed = 1;
  bool backToStartPosition = false;
  bool scaleWhenGrabbed = false;
  Vec3 scaleVector{1, 1, 1};
  bool resizeWhenGrabbed = false;
  Vec2 resizeVector;
  bool rotateWenGrabbed = false;
  Vec3 rotationVector;
  Event<> itemDone;
  Event<> OnDragStart;
  Event<> OnDragEnd;

  static void Bind(ClassBinder<ItemDrag>& b);

  // A rewarded video for a locked item; the reward hides `lockedImg`.
  void Unlock();
  std::int32_t GetCurrentTargetIndex() const { return currentTargetIndex; }
  void DecreseTargetsToBeDone();
  void TargetDone();
  // The item was done on an earlier visit: all its targets count as done already, so
  // finishing them again does not make it done again. It stays draggable.
  void CountAsDone();
  bool connected() const;

  void Start() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnContactEnter(ContactArea2D& other) override;
  void OnContactExit(ContactArea2D& other) override;

 private:
  int IndexOfTarget(const ContactArea2D& area) const;
  void Connect(int index, TargetConditionBase& target);
  void Disconnect();
  void StopTargetSequence();
  void ItemIsDone();
  void GoBackToStart();
  Sequence StaySequence(Ref<TargetConditionBase> target);
  Sequence RubSequence(Ref<TargetConditionBase> target);
  Sequence GlideToStart();
  Sequence FireItemDoneLater();

  Ref<Node> startParent;
  Vec3 startPos;
  Vec3 startScale;
  Vec2 startDeltaSize;
  float startRot = 0;
  Vec3 targetMovePosition;
  bool onTargetPlace = false;
  Vec3 lastFramePointerPos;
  Vec3 currentPointerPos;
  Vec3 topLimit;
  Ref<TargetConditionBase> currentTarget;
  std::int32_t currentTargetIndex = 0;
  std::int32_t targetsDone = 0;
  SequenceHandle lastSequence;
  Ref<Node> topLimitNode_;
  Ref<SortingOverride> lift_;
  bool held_ = false;  // between a drag's begin and its end
  // Done during the drag that still holds it: the item no longer follows that
  // finger, even when the scene arms it again (itemDone) before it is let go.
  bool doneWhileHeld_ = false;
  Event<>::ListenerId doneListener_ = 0;
};

}  // namespace wd
