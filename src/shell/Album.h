#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/render/Texture.h"

namespace wd {

// The wedding album: the pictures taken in the ceremony, kept in the data folder's
// folder "album" as "NNNN.png" (the canvas's 720 x 1280) with a thumbnail
// "NNNN.thumb.png" (180 x 320). NNNN is four digits; a new picture takes one more
// than the highest number present, so the highest is the newest. The album keeps
// the kKeep newest pictures.
//
// A picture is written after its thumbnail and deleted before it, each file
// atomically, so that a failure or a power cut at any step leaves at worst a
// thumbnail without its picture, which reading cleans away. Reading never shows a
// broken file: what is wrong is logged and
//   - a file whose name is not four digits and ".png" or ".thumb.png": skipped (left);
//   - a left-over temporary file of an interrupted write: deleted;
//   - a thumbnail without its picture: deleted;
//   - a picture that is no whole PNG of 720 x 1280: deleted with its thumbnail;
//   - a missing or broken thumbnail: made again from its picture.
// Every function may run on a worker thread (they use the data folder and the log
// only), but not two at once.
class Album {
 public:
  static constexpr std::string_view kFolder = "album";
  static constexpr int kKeep = 24;
  static constexpr int kWidth = Canvas::kWidth;
  static constexpr int kHeight = Canvas::kHeight;
  static constexpr int kThumbWidth = 180;
  static constexpr int kThumbHeight = 320;
  static constexpr int kLastNumber = 9999;
  // A picture of the canvas is a few megabytes at worst.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

  // "0007": the number as the file names write it.
  static std::string NumberText(int number);
  // "album/0007.png" and "album/0007.thumb.png".
  static std::string PictureName(int number);
  static std::string ThumbName(int number);

  // The numbers of the pictures that can be shown, newest first, at most kKeep;
  // cleans what cannot be shown (above).
  static std::vector<int> Pictures();
  // Whether the album holds a picture that can be shown.
  static bool HasPictures() { return !Pictures().empty(); }

  // The picture, or null when it cannot be shown (then deleted, logged).
  static TexturePtr ReadPicture(int number);
  // The picture's file as it is stored; nullopt (logged) when it cannot be read.
  static std::optional<std::vector<std::uint8_t>> PictureFile(int number);
  // The thumbnail, made again from the picture when missing or broken; null when
  // the picture cannot be shown either (then deleted, logged).
  static TexturePtr ReadThumb(int number);

  // Adds `picture` (720 x 1280) as the newest, then deletes the oldest beyond
  // kKeep. Returns the new number, or 0 (logged) when the picture was not written;
  // the album is then as it was.
  static int Add(const Texture& picture);
  // Deletes the picture and its thumbnail; false (logged) when a file stays.
  static bool Remove(int number);

 private:
  static std::vector<int> ShownPictures(int* highest);
  static bool WriteThumb(int number, const Texture& picture);
};

}  // namespace wd
