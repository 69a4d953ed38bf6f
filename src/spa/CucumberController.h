#pragma once
#include <string_view>

#include "spa/DraggedPiece.h"

namespace wd {

template <class C>
class ClassBinder;
class ContactArea2D;

// A cucumber slice of the cucumber tool (child 1 or 2 of its body, with a 2D contact
// area). Touching an eye holder (a child of "EyesHolder") puts the face cucumber on
// that eye ("CucumberLeft" or "CucumberRight" on the neck) and ends the tool's drag.
class CucumberController : public DraggedPiece {
 public:
  static constexpr std::string_view kEyesHolder = "EyesHolder";

  static void Bind(ClassBinder<CucumberController>& b) {}

  void OnContactEnter(ContactArea2D& other) override;
};

}  // namespace wd
