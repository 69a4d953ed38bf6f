#pragma once
#include <array>
#include <string_view>

namespace wd {

class Image;
class Node;
class RawImage;
struct BrideGirl;

// The bride's figure as the dress-up and ceremony scenes hold it (the prefab
// prefabs/Bride.json): the chosen girl's body and face, and the make-up saved by the
// make-up salon (MakeUpFiles) on her face. Paths are below the figure's root node;
// the whole figure hangs from its legs. A missing node or component is logged and
// skipped.
class BrideFigure {
 public:
  // The figure below the root "Canvas" of the dress-up and ceremony scenes.
  static constexpr std::string_view kPath = "MainMenu/AnimationHolder/PrincessFinalDressUp";

  static constexpr std::string_view kLegs = "AnimationHolder/Legs";
  static constexpr std::string_view kBody = "AnimationHolder/Legs/Body";
  static constexpr std::string_view kNeck = "AnimationHolder/Legs/Body/Neck";
  static constexpr std::string_view kHead = "AnimationHolder/Legs/Body/Neck/Head";
  static constexpr std::string_view kLipStick = "AnimationHolder/Legs/Body/Neck/Head/MouthHolder/MouthClosedHappyLipStick";
  static constexpr std::string_view kEyeBrowLeft = "AnimationHolder/Legs/Body/Neck/Head/EyeBrowLeft";
  static constexpr std::string_view kEyeBrowRight = "AnimationHolder/Legs/Body/Neck/Head/EyeBrowRight";
  static constexpr std::string_view kEyeOutlineLeft =
      "AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft";
  static constexpr std::string_view kEyeOutlineRight =
      "AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderRight/EyeOpenRight/EyeOutlineRight";
  static constexpr std::string_view kEyeBallLeft =
      "AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft/EyeBall";
  static constexpr std::string_view kEyeBallRight =
      "AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderRight/EyeOpenRight/EyeOutlineRight/EyeBall";

  // A raw image node that shows a saved make-up file when there is one.
  struct SavedPicture {
    std::string_view node;
    std::string_view file;
  };
  // In the order they are applied. The right eye's lashes and liner hang directly
  // under "EyeHolderRight", the left eye's under "EyeHolderLeft/EyeOpenLeft".
  static const std::array<SavedPicture, 6> kSavedEyes;
  static const std::array<SavedPicture, 2> kSavedBlush;

  explicit BrideFigure(Node& figure) : figure_(figure) {}
  // The figure below "Canvas" (logged when missing).
  static Node* InScene();

  // Legs, torso, neck and face pictures of the girl.
  void ShowSkin(const BrideGirl& girl);
  // The saved lipstick, or the girl's own mouth.
  void ShowLipstick(const BrideGirl& girl);
  // Each saved eyebrow, or the girl's own eyebrow.
  void ShowEyeBrows(const BrideGirl& girl);
  // The girl's eye outline on both eyes.
  void ShowEyeOutlines(const BrideGirl& girl);
  // The saved eye shadows, lashes, liners and eyeball; a node without a file keeps its picture.
  void ShowSavedEyes();
  // The saved blush and blush sparkles; likewise.
  void ShowSavedBlush();

 private:
  Image* ImageAt(std::string_view path) const;
  RawImage* RawImageAt(std::string_view path) const;
  void ShowSaved(const SavedPicture& picture);
  void ShowSavedEyeBall();

  Node& figure_;
};

}  // namespace wd
