#pragma once
#include <string>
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

// One tool of the spa salon's shelf. It is picked up by a drag that starts on its
// node, follows the finger (never above "Canvas/TopLimit") and goes back to the
// shelf when the finger lifts. Painting tools switch the spa controller to the one
// surface they paint on and set its brush; contact tools act through ToolCollider,
// CucumberController or NoseBandageController. A click on a locked tool asks for a
// rewarded video at once (no dialog); the reward unlocks it for this visit.
//
// Layout below the tool's node: child 0 is the body, the node dragged for every type
// but the cucumber (a slice, child 1 or 2 of the body) and the bandage (child 0 of
// the body). Shower and steamer: body child 0 is their particle effect, the shower's
// body holds "ToolTip". Eye-circle remover: body child 0 is the painting point.
// Tanning cream: "TanningCream/CreamBase" turns while in use; child 0 of child 0 of
// the body paints. Face mask: body child 0 is the carried look; child 1 of the tool's
// node has a SortingOverride. Tweezers: body child 0 has the animator ("Action",
// "Stop") and "ParticlesHolder/FallingEyebrows".
//
// A drag that is interrupted (the app pauses or resumes, or StopDraging from a slice
// or the bandage) ends exactly as a lifted finger ends it: sounds and particles stop,
// the eyes open and blinking resumes. The finger's own later drag end then does nothing.
class Tool : public Component, public PointerClickHandler, public DragHandler {
 public:
  static constexpr std::string_view kTutorial = "Tutorial";
  static constexpr std::string_view kCucumberLeft = "GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/CucumberLeft";
  static constexpr std::string_view kCucumberRight =
      "GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/CucumberRight";
  static constexpr std::string_view kToolTip = "ToolTip";
  static constexpr std::string_view kCreamBase = "TanningCream/CreamBase";
  static constexpr float kCreamBaseTurn = 145;
  static constexpr int kLiftedOrder = 3;
  static constexpr int kFaceMaskOrder = 5;

  ToolType type = ToolType::Tweezers;
  bool isUnlocked = true;
  Ref<Node> lockedImg;
  TexturePtr paintTexture;
  TexturePtr mask;
  Color color;
  std::vector<Ref<Node>> paintTargets;
  Vec2 startPosition;
  Vec3 startScale{1, 1, 1};
  Ref<Node> objectBeingDragged;
  Ref<Node> topLimit;

  static void Bind(ClassBinder<Tool>& b);
  // The Tool on `node` or on its nearest ancestor that has one; null when none.
  static Tool* On(Node* node);

  // Ends the drag as a lifted finger does, then forgets the dragged node.
  void StopDraging();
  bool dragging() const { return dragging_; }

  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnApplicationPause(bool paused) override;

 private:
  Node* Body() const;
  void BeginTypeSteps();
  void EndDragSteps();
  void EndTypeSteps();
  void GrabBody();
  void HideCucumbers();
  void CloseEyes();
  void OnlySoapCollider();
  void OnlyTanningCollider();
  void OnlyEyeCirclesCollider();
  void PatternBrush(PaintSurface& surface, int size, Node* raySource);
  void PatternBrushOnTargets(int size, Node* raySource);
  void TanningBrush(PaintSurface& surface);
  void SetDrawingOnTargets(bool on);
  void SetUseRaySourceOnTargets(bool on);
  template <class F>
  void ForEachTarget(F&& f);
  void TurnCreamBase(float degrees);
  void PlayBodyParticles(bool play);
  void SortDragged();
  static void PlaySound(const std::string& name);
  static void StopSound(const std::string& name);

  bool dragging_ = false;
  Ref<SortingOverride> lift_;  // the override drag begin adds to the tool's own node
  Ref<Node> cucumberLeft_;
  Ref<Node> cucumberRight_;
};

}  // namespace wd
