#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace wd {

class RawImage;

// The make-up painted in the make-up salon, saved as thirteen PNG files directly in
// the persistent data folder, defined once here. Each file holds the whole texture
// of one painted part of the bride's figure at the texture's own size (BrideFigure
// says which part keeps which file); the bride dress-up and the ceremony read them
// back onto their own figures.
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
  // Logs that `name` was not saved and why; the previous file stays.
  static void LogNotSaved(std::string_view name, const std::string& why);
  // Deletes every file that exists, in order.
  static void DeleteAll();
};

}  // namespace wd
