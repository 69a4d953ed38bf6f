#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;
struct SpaGirl;

// The spa's close-up of the girl, on the root of prefabs/SpaFace.json. Its references,
// relative to the prefab, name every part the spa and its tools change, so that the
// prefab holds the face's layout and no face path is written in C++:
//
//   skin      torso, neck, face, nose, eyeBrowLeft/Right, eyeOutlineLeft/Right (images:
//             the chosen girl's pictures)
//   eyes      eyesHolder; eyeOpenLeft/Right and eyeClosedLeft/Right (blinking)
//   surfaces  soapTarget, tanningTarget, circleLeft, circleRight (painting surfaces)
//   placed    cucumberLeft, cucumberRight (what the cucumber tool leaves on the eyes)
//
// A part left empty is skipped.
class SpaFace : public Component {
 public:
  // Where the spa salon holds the face, below "Canvas".
  static constexpr std::string_view kPath = "GirlHolder/PrincessFinal";

  Ref<Image> torso;
  Ref<Image> neck;
  Ref<Image> face;
  Ref<Image> nose;
  Ref<Image> eyeBrowLeft;
  Ref<Image> eyeBrowRight;
  Ref<Image> eyeOutlineLeft;
  Ref<Image> eyeOutlineRight;

  Ref<Node> eyesHolder;
  Ref<Node> eyeOpenLeft;
  Ref<Node> eyeOpenRight;
  Ref<Node> eyeClosedLeft;
  Ref<Node> eyeClosedRight;

  Ref<Node> soapTarget;
  Ref<Node> tanningTarget;
  Ref<Node> circleLeft;
  Ref<Node> circleRight;

  Ref<Node> cucumberLeft;
  Ref<Node> cucumberRight;

  static void Bind(ClassBinder<SpaFace>& b);
  // The face at kPath below "Canvas"; null (logged) when there is none.
  static SpaFace* InScene();

  // The girl's pictures on the skin parts (the spa shows all but her mouth).
  void ShowGirl(const SpaGirl& girl);
  // Open: the open eyes shown and the closed ones hidden; closed: the reverse.
  void ShowEyes(bool open);
  // Takes off the cucumbers that rest on the eyes.
  void HideCucumbers();
};

}  // namespace wd
