#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/render/RawImage.h"
#include "shell/MakeUpFiles.h"

namespace wd {

template <class C>
class ClassBinder;
struct BrideGirl;

// The bride's figure, on the root of prefabs/Bride.json, as the dress-up, the
// make-up salon and the ceremony hold it. Its references, relative to the prefab,
// name every part a scene changes, so that the prefab holds the figure's layout and
// code reaches a part by its field; a scene that builds the figure differently (the
// make-up salon's right eye) overrides the references on its prefab instance.
//
//   body     legs, body (the torso), neck, head: the girl's skin; salonTorso,
//            salonNeck and nose, the close-up's own pictures the make-up salon shows
//   face     lipStick, lipGloss, eyeBrowLeft/Right, eyeShadowLeft/Right,
//            eyeLinerLeft/Right, eyeLashLeft/Right, blush, blushSparkles (raw
//            images: the make-up salon paints them, MakeUpFiles keeps them,
//            kPaintedParts pairs them with their files);
//            eyeOutlineLeft/Right and eyeBallLeft/Right (images)
//   outfit   frontHair, backHair, earringLeft/Right, bouquet, bracelet, tiara,
//            dress, veil, shoeLeft/Right, necklace (images; each has the "change"
//            bounce and a child "Particle" for the sparkle)
//
// A part left empty is skipped.
class BrideFigure : public Component {
 public:
  // Where the dress-up and the ceremony hold the figure, below "Canvas".
  static constexpr std::string_view kPath = "MainMenu/AnimationHolder/PrincessFinalDressUp";

  Ref<Image> legs;
  Ref<Image> body;
  Ref<Image> neck;
  Ref<Image> head;
  Ref<Image> salonTorso;
  Ref<Image> salonNeck;
  Ref<Image> nose;

  Ref<RawImage> lipStick;
  Ref<RawImage> lipGloss;
  Ref<RawImage> eyeBrowLeft;
  Ref<RawImage> eyeBrowRight;
  Ref<RawImage> eyeShadowLeft;
  Ref<RawImage> eyeShadowRight;
  Ref<RawImage> eyeLinerLeft;
  Ref<RawImage> eyeLinerRight;
  Ref<RawImage> eyeLashLeft;
  Ref<RawImage> eyeLashRight;
  Ref<RawImage> blush;
  Ref<RawImage> blushSparkles;
  Ref<Image> eyeOutlineLeft;
  Ref<Image> eyeOutlineRight;
  Ref<Image> eyeBallLeft;
  Ref<Image> eyeBallRight;

  Ref<Image> frontHair;
  Ref<Image> backHair;
  Ref<Image> earringLeft;
  Ref<Image> earringRight;
  Ref<Image> bouquet;
  Ref<Image> bracelet;
  Ref<Image> tiara;
  Ref<Image> dress;
  Ref<Image> veil;
  Ref<Image> shoeLeft;
  Ref<Image> shoeRight;
  Ref<Image> necklace;

  // A painted part of the face and the make-up file that keeps it.
  struct PaintedPart {
    std::string_view file;
    std::string_view field;
    Ref<RawImage> BrideFigure::*part;
  };
  // The twelve painted parts, in the make-up files' order (the eyeball's file last,
  // taken from eyeBallLeft's sprite).
  static const std::array<PaintedPart, 12> kPaintedParts;

  // A picture the make-up salon saves: a copy of what the figure shows.
  using MakeUpPicture = MakeUpFiles::Picture;

  static void Bind(ClassBinder<BrideFigure>& b);

  // The figure at kPath below "Canvas"; null (logged) when there is none.
  static BrideFigure* InScene();
  // The figure at `path` below "Canvas"; null (logged) when there is none.
  static BrideFigure* InScene(std::string_view path);

  // Legs, torso, neck and face pictures of the girl.
  void ShowSkin(const BrideGirl& girl);
  // The saved lipstick, or the girl's own mouth.
  void ShowLipstick(const BrideGirl& girl);
  // Each saved eyebrow, or the girl's own eyebrow.
  void ShowEyeBrows(const BrideGirl& girl);
  // The girl's eye outline on both eyes.
  void ShowEyeOutlines(const BrideGirl& girl);
  // The saved eye shadows, lashes, liners and eyeball; a part without a file keeps
  // its picture.
  void ShowSavedEyes();
  // The saved blush and blush sparkles; likewise.
  void ShowSavedBlush();
  // Every saved make-up file on its painted part, and the saved eyeball on both
  // eyes; a part without a file keeps its picture.
  void ShowSavedMakeUp();
  // The saved eyeball on both eyes; false when there is none.
  bool ShowSavedEyeBall();
  // The eyeball picture on both eyes.
  void SetEyeBalls(const SpritePtr& sprite);

  // What the make-up salon saves, in file order: a copy of each painted part's
  // texture (painting on cannot change it), then eyeBallLeft's sprite copied into a
  // texture of its own. A part that is not set or shows no picture is logged and
  // left out, so its file stays as it was.
  std::vector<MakeUpPicture> MakeUpPictures() const;
};

}  // namespace wd
