#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;
struct Groom;

// The groom's figure, on the root of prefabs/Groom.json, as the groom dress-up and
// the ceremony hold it. Its references, relative to the prefab, name every part a
// scene changes: head, leftHand, rightHand (the chosen groom's own pictures) and
// pants, jacket, shoes, flower, shirt, tie, bowTie (what he wears; each has the
// "change" bounce and a child "Particle" for the sparkle). A part left empty is
// skipped.
class GroomFigure : public Component {
 public:
  // Where the dress-up and the ceremony hold the figure, below "Canvas".
  static constexpr std::string_view kPath = "MainMenu/AnimationHolder/Groom";

  Ref<Image> head;
  Ref<Image> leftHand;
  Ref<Image> rightHand;
  Ref<Image> pants;
  Ref<Image> jacket;
  Ref<Image> shoes;  // one picture for both feet
  Ref<Image> flower;
  Ref<Image> shirt;
  Ref<Image> tie;
  Ref<Image> bowTie;

  static void Bind(ClassBinder<GroomFigure>& b);

  // The figure at kPath below "Canvas"; null (logged) when there is none.
  static GroomFigure* InScene();

  // The groom's head, and his hands.
  void ShowHead(const Groom& groom);
  void ShowHands(const Groom& groom);
};

}  // namespace wd
