#pragma once
#include <string_view>

#include "spa/DraggedPiece.h"

namespace wd {

template <class C>
class ClassBinder;
class ContactArea2D;
struct ToolHook;

// A cucumber slice of the cucumber tool (child 1 or 2 of its body, with a 2D contact
// area). Touching an eye holder (a child of "EyesHolder") puts the face cucumber on
// that eye ("CucumberLeft" or "CucumberRight" on the neck) and ends the tool's drag.
class CucumberController : public DraggedPiece {
 public:
  static constexpr std::string_view kEyesHolder = "EyesHolder";
  // The cucumber tool's steps: it carries a slice (the second when the first is
  // already out, else the first), hidden again at the drop.
  static const ToolHook kToolHook;

  static void Bind(ClassBinder<CucumberController>& b) {}

  void OnContactEnter(ContactArea2D& other) override;
};

}  // namespace wd
