#pragma once
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The left and right arrows of a sideways scroll view, on the ScrollView's node.
// The scene binds Next/Prev to an arrow's press and NotClicked to its release.
// While an arrow is held the horizontal position (0 = left end, 1 = right end)
// moves by kSpeed per second towards that end, so a held arrow crosses the whole
// content in about 3.3 s; the scroll view itself keeps the content within bounds.
class ScrollControlls : public Component {
 public:
  static constexpr float kSpeed = 0.3f;

  bool buttonNext = false;  // the right arrow is held
  bool buttonPrev = false;  // the left arrow is held

  static void Bind(ClassBinder<ScrollControlls>& b);

  void Next();
  void Prev();
  void NotClicked();

  void Awake() override;
  void Update() override;
};

}  // namespace wd
