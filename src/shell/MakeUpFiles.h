#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace wd {

class RawImage;

// The make-up painted in the make-up salon, saved as thirteen PNG files directly in
// the persistent data folder, defined once here. Each file holds the whole texture
// of one painted part of the bride's figure at the texture's own size (BrideFigure
// says which part keeps which file); the bride dress-up and the ceremony read them
// back onto their own figures. The thirteen are written and read as one set
// (MakeUpSet: each save is a new generation of files, committed by a manifest);
// the names below are the files' names in the set.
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

  // Every file, in the order in which the make-up salon reads and writes them and a
  // reset deletes them.
  static constexpr std::array<std::string_view, 13> kAll = {
      kBlush,         kBlushSparkles, kEyeShadowLeft, kEyeLinerLeft,  kEyeLashLeft, kEyeShadowRight, kEyeLinerRight,
      kEyeLashRight,  kEyeBrowRight,  kEyeBrowLeft,   kLipStick,      kLipGloss,    kEyeBall};

  // One picture of a save: a copy of what a part of the figure shows.
  struct Picture {
    std::string_view file;
    TexturePtr picture;
  };

  // The picture saved as `name`; null when there is none (silently) or when the file
  // does not decode (logged: the reader keeps its default look).
  static TexturePtr Read(std::string_view name);
  // Puts the picture saved as `name` on `target`; false, leaving it as it was, when
  // there is none, or when it is not the size of the picture `target` shows (logged):
  // a picture of another size would be stretched over the part.
  static bool ReadInto(RawImage& target, std::string_view name);
  // The saved eyeball as a sprite over the whole picture, pivot at the centre; null
  // when there is none, or (logged) when it is not the size of `shown`, the eyeball
  // sprite the reader shows now (when it has one).
  static SpritePtr ReadEyeBall(const Sprite* shown);

  // Saves `pictures` as the new make-up set, each encoded as PNG. A file missing
  // from `pictures` keeps its saved picture. All or nothing: on a failure (logged,
  // false) or a crash the set saved before stays whole.
  static bool WriteSet(const std::vector<Picture>& pictures);
  // Logs that `name` was not saved and why; the previous file stays.
  static void LogNotSaved(std::string_view name, const std::string& why);
  // Deletes every file of the saved set and of an interrupted save (their
  // temporary files too), then the set's manifest.
  static void DeleteAll();
};

}  // namespace wd
