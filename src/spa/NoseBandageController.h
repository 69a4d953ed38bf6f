#pragma once
#include <string_view>

#include "spa/DraggedPiece.h"

namespace wd {

template <class C>
class ClassBinder;
class ContactArea2D;
struct ToolHook;

// The bandage: the piece carried by the bandage tool (child 0 of its body, with a 2D
// contact area) and the placed "Bandage" on the neck. The piece touching the nose's
// contact node (a child of "Nose") ends the tool's drag, places the bandage, hides the
// contact node's picture and shows the "RemoveNoseBandageTutorial" hint. Dragging the
// placed bandage pulls it off with an "ouch!".
class NoseBandageController : public DraggedPiece {
 public:
  static constexpr std::string_view kNose = "Nose";
  static constexpr std::string_view kPlaced = "Bandage";
  static constexpr std::string_view kTutorial = "Tutorial";
  static constexpr std::string_view kTutorialState = "RemoveNoseBandageTutorial";
  // The bandage tool's steps: it carries the piece from its body (from where the piece
  // lies), hidden again at the drop.
  static const ToolHook kToolHook;

  static void Bind(ClassBinder<NoseBandageController>& b) {}

  void OnContactEnter(ContactArea2D& other) override;

 protected:
  void PieceDragBegan() override;
};

}  // namespace wd
