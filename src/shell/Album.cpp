/*
 * Keeps the album's pictures as numbered PNG files with a thumbnail beside each, and repairs the
 * folder as it is read. The folder's listing is the only index: a higher number means a newer
 * picture, and nothing is cached between calls. ShownPictures does the scan and the clean-up for
 * both Pictures and Add, so even listing the album can delete files. Add writes the thumbnail
 * first and the picture last, since a picture file is what makes an entry count. A lost thumbnail
 * is made again from its picture, but a picture that cannot be shown is removed with its
 * thumbnail.
 */
#include "shell/Album.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "platform/assets/Png.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace wd {
namespace {

constexpr std::string_view kPictureEnd = ".png";
constexpr std::string_view kThumbEnd = ".thumb.png";
constexpr std::string_view kTempEnd = ".tmp";

std::string InFolder(std::string_view name) { return std::string(Album::kFolder) + "/" + std::string(name); }

// The number of a name "NNNN<end>", or 0 when the name is not of that form.
int NumberOf(std::string_view name, std::string_view end) {
  // The exact length keeps the two kinds apart: "0012.thumb.png" also ends with ".png" but is too
  // long to pass as a picture. "0012.png" gives 12, and "0000.png" gives 0, so it counts as a
  // foreign name.
  if (name.size() != 4 + end.size() || !name.ends_with(end)) return 0;
  int number = 0;
  for (char c : name.substr(0, 4)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

// The caller must make sure that four bytes exist from `at` on. The bytes 0, 0, 1, 194 give 1 *
// 256 + 194 = 450.
std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

// Why the stored picture cannot be shown: not a PNG, another size, or cut short
// (a PNG ends with its IEND chunk); empty when it looks whole.
std::string FaultOfPicture(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::array<std::uint8_t, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                          0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  static constexpr std::array<std::uint8_t, 12> kEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  // At least 16 + 8 + 12 = 36 bytes are required, which keeps the size fields at 16 to 23 and the
  // comparison of the tail below within the data.
  if (bytes.size() < kStart.size() + 8 + kEnd.size() || !std::equal(kStart.begin(), kStart.end(), bytes.begin()))
    return "not a PNG file";
  const std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  if (width != Album::kWidth || height != Album::kHeight)
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels, not " +
           std::to_string(Album::kWidth) + " x " + std::to_string(Album::kHeight);
  // Only the start, the size and the tail are compared, nothing is decoded; damage in between
  // shows up later, when ReadPicture decodes the file.
  if (!std::equal(kEnd.begin(), kEnd.end(), bytes.end() - kEnd.size())) return "the file is cut short";
  return {};
}

void Delete(const std::string& name) {
  if (!DataFolder::Delete(name)) Log::Error("Album: " + name + " could not be deleted");
}

// Deletes a picture that cannot be shown, and its thumbnail.
void Discard(int number, const std::string& why) {
  Log::Error("Album: " + Album::PictureName(number) + " cannot be shown (" + why + "); it is deleted");
  Album::Remove(number);
}

// Null means failure, with `why` set here or handed to Png::Decode to fill. A picture that decodes
// but has another size than asked for also fails.
TexturePtr Decode(const std::string& name, int width, int height, std::string& why) {
  const auto bytes = DataFolder::ReadAll(name, Album::kMaxFileBytes);
  if (!bytes) {
    why = "unreadable";
    return nullptr;
  }
  TexturePtr texture = Png::Decode(*bytes, &why);
  if (texture && (texture->width() != width || texture->height() != height)) {
    why = "a picture of " + std::to_string(texture->width()) + " x " + std::to_string(texture->height()) + " pixels";
    return nullptr;
  }
  if (texture) texture->SetName(name);
  return texture;
}

}  // namespace

// Pads to four digits, so 7 becomes "0007", the form NumberOf reads back. A number above 9999
// would grow to five digits and no longer be recognised, which is why Add stops at kLastNumber.
std::string Album::NumberText(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", number);
  return text;
}

std::string Album::PictureName(int number) { return InFolder(NumberText(number) + std::string(kPictureEnd)); }
std::string Album::ThumbName(int number) { return InFolder(NumberText(number) + std::string(kThumbEnd)); }

// Returns the numbers of the pictures that look whole, newest first, after deleting leftovers,
// lone thumbnails and faulty pictures. `highest`, which may be null, also covers numbers deleted
// during this scan: with a whole picture 3, a cut short 5 and a lone thumbnail 7, the result is
// {3} and `highest` is 7.
std::vector<int> Album::ShownPictures(int* highest) {
  std::set<int> pictures, thumbs;
  int top = 0;
  for (const std::string& name : DataFolder::List(kFolder)) {
    if (const int number = NumberOf(name, kThumbEnd)) {
      thumbs.insert(number);
      top = std::max(top, number);
    } else if (const int picture = NumberOf(name, kPictureEnd)) {
      pictures.insert(picture);
      top = std::max(top, picture);
    } else if (name.ends_with(kTempEnd)) {
      Log::Info("Album: " + InFolder(name) + " is left from an interrupted write; it is deleted");
      Delete(InFolder(name));
    } else {
      Log::Error("Album: " + InFolder(name) + " is skipped: an album file has a four-digit name");
    }
  }
  // An Add interrupted between its two writes leaves such a thumbnail.
  for (int number : thumbs)
    if (!pictures.contains(number)) {
      Log::Info("Album: " + ThumbName(number) + " has no picture; it is deleted");
      Delete(ThumbName(number));
    }
  std::vector<int> shown;
  // The set is sorted upwards, so walking it backwards puts the newest first, the order that
  // Pictures and Add cut by.
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    const auto bytes = DataFolder::ReadAll(PictureName(*it), kMaxFileBytes);
    const std::string fault = bytes ? FaultOfPicture(*bytes) : "unreadable";
    if (fault.empty()) shown.push_back(*it);
    else Discard(*it, fault);
  }
  if (highest) *highest = top;
  return shown;
}

std::vector<int> Album::Pictures() {
  std::vector<int> shown = ShownPictures(nullptr);
  // Only the list is shortened; the files beyond kKeep stay until the next successful Add.
  if (shown.size() > kKeep) shown.resize(kKeep);
  return shown;
}

TexturePtr Album::ReadPicture(int number) {
  std::string why;
  TexturePtr picture = Decode(PictureName(number), kWidth, kHeight, why);
  if (!picture) Discard(number, why);
  return picture;
}

// Hands out the stored bytes undecoded. Unlike ReadPicture, a failure here is only logged and
// deletes nothing.
std::optional<std::vector<std::uint8_t>> Album::PictureFile(int number) {
  auto bytes = DataFolder::ReadAll(PictureName(number), kMaxFileBytes);
  if (!bytes) Log::Error("Album: " + PictureName(number) + " cannot be read");
  return bytes;
}

TexturePtr Album::ReadThumb(int number) {
  std::string why;
  if (TexturePtr thumb = Decode(ThumbName(number), kThumbWidth, kThumbHeight, why)) return thumb;
  Log::Info("Album: " + ThumbName(number) + " cannot be shown (" + why + "); it is made again from its picture");
  TexturePtr picture = ReadPicture(number);
  // ReadPicture has by now logged the fault and discarded both files.
  if (!picture) return nullptr;
  // The result is ignored on purpose of showing: if the write fails, the caller still gets the
  // thumbnail made below, and the next read tries again.
  WriteThumb(number, *picture);
  TexturePtr thumb = picture->ResizedBilinear(kThumbWidth, kThumbHeight);
  thumb->SetName(ThumbName(number));
  return thumb;
}

bool Album::WriteThumb(int number, const Texture& picture) {
  const std::vector<std::uint8_t> png = Png::Encode(*picture.ResizedBilinear(kThumbWidth, kThumbHeight));
  return !png.empty() && DataFolder::WriteAll(ThumbName(number), png);
}

int Album::Add(const Texture& picture) {
  if (picture.width() != kWidth || picture.height() != kHeight) {
    Log::Error("Album: a picture of " + std::to_string(picture.width()) + " x " + std::to_string(picture.height()) +
               " pixels is not added");
    return 0;
  }
  int highest = 0;
  std::vector<int> shown = ShownPictures(&highest);
  // Numbers only go up, and gaps left by deleted pictures are not filled, because the order of
  // numbers stands for age.
  if (highest >= kLastNumber) {
    Log::Error("Album: every four-digit number is taken; the picture is not added");
    return 0;
  }
  const int number = highest + 1;
  const std::vector<std::uint8_t> png = Png::Encode(picture);
  // The order matters: if the thumbnail fails, the picture is not written at all, and Remove below
  // clears whatever was stored.
  if (png.empty() || !WriteThumb(number, picture) || !DataFolder::WriteAll(PictureName(number), png)) {
    Log::Error("Album: " + PictureName(number) + " could not be written; the album stays as it was");
    Remove(number);
    return 0;
  }
  Log::Info("Album: " + PictureName(number) + " added");
  shown.insert(shown.begin(), number);
  // Trimming comes after both writes succeeded, so a failed Add costs no old picture. The new
  // number sits at the front, so the entries from index kKeep on are the oldest.
  for (std::size_t i = kKeep; i < shown.size(); ++i) {
    Log::Info("Album: " + PictureName(shown[i]) + " is the oldest beyond " + std::to_string(kKeep) +
              "; it is deleted");
    Remove(shown[i]);
  }
  return number;
}

bool Album::Remove(int number) {
  // Kept in a variable so that the thumbnail's deletion is tried even when the picture's fails;
  // the result is true only if both succeed.
  const bool picture = DataFolder::Delete(PictureName(number));
  return DataFolder::Delete(ThumbName(number)) && picture;
}

}  // namespace wd
