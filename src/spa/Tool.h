#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Texture.h"
#include "platform/ui/PointerEvent.h"
#include "spa/ToolType.h"

namespace wd {

template <class C>
class ClassBinder;
class Node;
class PaintSurface;
class SortingOverride;
class TreatedFace;
struct ToolHook;
struct ToolRecipe;

// One tool of the spa salon's shelf. It is picked up by a drag that starts on its
// node, follows the finger (never above "Canvas/TopLimit") and goes back to the
// shelf when the finger lifts. What it does then is the row of its type in the
// recipe table (ToolRecipe): which surface of the face it paints and with which
// brush, its sounds, effect, eyes and cucumbers, how large and how high it is drawn
// while carried; the cucumber, the bandage and the tweezers add a hook of their own.
// It asks the face (TreatedFace, found at the start) for colliders and eyes. A click
// on a locked tool asks for a rewarded video at once (no dialog); the reward unlocks
// it for this visit.
//
// Its parts are named references, set in the scene: `body` (carried, drawn above
// the shelf), `paintPoint` (where a tool painting at a point paints), `effect` (the
// particles of the shower and the steamer), `carried` (the face mask's carried look)
// and `turned` (the tanning cream's lid).
//
// A drag that is interrupted (the app pauses or resumes, or StopDraging from a slice
// or the bandage) ends exactly as a lifted finger ends it: sounds and particles stop,
// the eyes open and blinking resumes. The finger's own later drag end then does nothing.
class Tool : public Component, public PointerClickHandler, public DragHandler {
 public:
  ToolType type = ToolType::Tweezers;
  bool isUnlocked = true;
  Ref<Node> lockedImg;
  TexturePtr paintTexture;
  TexturePtr mask;
  Color color;
  std::vector<Ref<Node>> paintTargets;

  Ref<Node> body;
  Ref<Node> paintPoint;
  Ref<Node> effect;
  Ref<Node> carried;
  Ref<Node> turned;

  static void Bind(ClassBinder<Tool>& b);
  // The Tool on `node` or on its nearest ancestor that has one; null when none.
  static Tool* On(Node* node);

  // Ends the drag as a lifted finger does, then forgets the dragged node.
  void StopDraging();
  bool dragging() const { return dragging_; }
  // The node that follows the finger (the body or a hook's piece); null when none.
  Node* beingDragged() const { return objectBeingDragged.get(); }

  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnApplicationPause(bool paused) override;

 private:
  void PickUp(const ToolRecipe& recipe);
  void Carry(const ToolRecipe& recipe);
  void EndDragSteps();
  void Drop(const ToolRecipe& recipe);
  void GrabBody();
  void CarryPiece(const ToolHook& hook);
  void SwitchCollider(const ToolRecipe& recipe);
  void SetBrush(PaintSurface& surface, const ToolRecipe& recipe);
  void PatternBrush(PaintSurface& surface, int size);
  void TanningBrush(PaintSurface& surface, int size);
  template <class F>
  void ForEachTarget(F&& f);
  void SetDrawingOnTargets(bool on);
  void SetUseRaySourceOnTargets(bool on);
  void Turn(float degrees);
  void PlayEffect(bool play);
  void SetHeldOrder(int order);
  static void PlaySound(std::string_view name);
  static void StopSound(std::string_view name);

  Vec2 startPosition;
  Vec3 startScale{1, 1, 1};
  Ref<Node> objectBeingDragged;
  Ref<Node> topLimit;
  const ToolRecipe* recipe_ = nullptr;
  Ref<TreatedFace> face_;
  bool dragging_ = false;
  Ref<SortingOverride> lift_;  // the override drag begin adds to the tool's own node
  int restOrder_ = 0;          // the body's sort order on the shelf
};

}  // namespace wd
