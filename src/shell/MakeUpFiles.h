#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace wd {

class Node;
class RawImage;

// The make-up painted in the make-up salon, saved as thirteen PNG files directly in
// the persistent data folder, defined once here. Each file holds the whole texture
// of one node of the salon's figure at the texture's own size; the bride dress-up
// and the ceremony read them back onto their own nodes.
class MakeUpFiles {
 public:
  static constexpr std::string_view kBlush = "/Blush.png";
  static constexpr std::string_view kBlushSparkles = "/BlushSparkles.png";
  static constexpr std::string_view kEyeShadowLeft = "/EyeShadowLeft.png";
  static constexpr std::string_view kEyeShadowRight = "/EyeShadowRight.png";
  static constexpr std::string_view kEyeLinerLeft = "/EyeLinerLeft.png";
  static constexpr std::string_view kEyeLinerRight = "/EyeLinerRight.png";
  static constexpr std::string_view kEyeLashLeft = "/EyeLashLeft.png";
  static constexpr std::string_view kEyeLashRight = "/EyeLashRight.png";
  static constexpr std::string_view kEyeBrowLeft = "/EyeBrowLeft.png";
  static constexpr std::string_view kEyeBrowRight = "/EyeBrowRight.png";
  static constexpr std::string_view kLipStick = "/LipStick.png";
  static constexpr std::string_view kLipGloss = "/LipGloss.png";  // shown in the make-up salon only
  static constexpr std::string_view kEyeBall = "/EyeBall.png";    // one picture for both eyeballs

  // A saved picture is a PNG of at most one canvas-sized texture, a few megabytes
  // at worst; a larger file is refused before it is read.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

  // Where the make-up salon's figure keeps the painted nodes, below its "Canvas".
  static constexpr std::string_view kSourcePrefix = "GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/Head/";

  struct File {
    std::string_view name;
    std::string_view source;  // below kSourcePrefix
    bool fromSprite;          // the source is an Image whose sprite is saved, else a RawImage's texture
  };
  static constexpr std::array<File, 13> kFiles = {{
      {kBlush, "BlushHolder/Blush", false},
      {kBlushSparkles, "BlushHolder/BlushSparkles", false},
      {kEyeShadowLeft, "EyesHolder/EyeHolderLeft/EyeShadow", false},
      {kEyeShadowRight, "EyesHolder/EyeHolderRight/EyeShadow", false},
      {kEyeLinerLeft, "EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/Eyeliner", false},
      {kEyeLinerRight, "EyesHolder/EyeHolderRight/EyeOpenRight/EyeLashesAndLiner/Eyeliner", false},
      {kEyeLashLeft, "EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/EyeLash", false},
      {kEyeLashRight, "EyesHolder/EyeHolderRight/EyeOpenRight/EyeLashesAndLiner/EyeLash", false},
      {kEyeBrowLeft, "EyeBrowLeft", false},
      {kEyeBrowRight, "EyeBrowRight", false},
      {kLipStick, "MouthHolder/MouthClosedHappyLipStick", false},
      {kLipGloss, "MouthHolder/MouthClosedHappyGloss", false},
      {kEyeBall, "EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft/EyeBall", true},
  }};
  // The order in which a reset deletes them.
  static constexpr std::array<std::string_view, 13> kDeleteOrder = {
      kBlush,         kBlushSparkles, kEyeShadowLeft, kEyeLinerLeft,  kEyeLashLeft, kEyeShadowRight, kEyeLinerRight,
      kEyeLashRight,  kEyeBrowRight,  kEyeBrowLeft,   kLipStick,      kLipGloss,    kEyeBall};

  // The picture saved as `name`; null when there is none (silently) or when the file
  // does not decode (logged: the reader keeps its default look).
  static TexturePtr Read(std::string_view name);
  // Puts the picture saved as `name` on `target`; false, leaving it as it was, when
  // there is none.
  static bool ReadInto(RawImage& target, std::string_view name);
  // The saved eyeball as a sprite over the whole picture, pivot at the centre; null
  // when there is none.
  static SpritePtr ReadEyeBall();

  // Replaces the file `name` with `texture` encoded as PNG. The write is atomic: a
  // failure (logged, false) or a crash keeps the previous file.
  static bool Write(std::string_view name, const Texture& texture);
  // The picture `file` is saved from, below the make-up salon's `canvas`: a raw
  // image's texture, or the eyeball's sprite copied into a texture of its own. A
  // node that is missing or shows no picture is logged (its file is kept): null.
  static TexturePtr SourcePicture(const Node& canvas, const File& file);
  // Writes every file from its node below the make-up salon's `canvas`. A node that
  // is missing or shows no picture is logged and its file kept; false when any was.
  static bool SaveFrom(const Node& canvas);
  // Deletes every file that exists, in kDeleteOrder.
  static void DeleteAll();
};

}  // namespace wd
