/*
 * Reads and saves the make-up pictures as PNG files whose stored names come from MakeUpSet, so a
 * read first asks the manifest which generation to show. A save fills an unused generation,
 * commits the manifest and only then deletes what is no longer needed; until the commit, readers
 * keep getting the earlier set. A null or false from a read tells the caller to keep the look it
 * has.
 */
#include "shell/MakeUpFiles.h"

#include <string>

#include "platform/assets/Png.h"
#include "platform/core/Log.h"
#include "platform/render/RawImage.h"
#include "platform/storage/DataFolder.h"
#include "shell/MakeUpSet.h"

namespace wd {
namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// A saved picture must be the size of the part it goes on: stretched, it would
// no longer sit on the face where it was painted.
bool FitsThePart(const Texture& saved, int width, int height, std::string_view name) {
  if (saved.width() == width && saved.height() == height) return true;
  Log::Error("Make-up file " + std::string(name) + " is " + SizeText(saved.width(), saved.height()) + ", not the " +
             SizeText(width, height) + " of its part; the default look stays");
  return false;
}

// An entry whose picture is null counts as absent, so WriteOne falls back to the saved file. The
// returned pointer is still owned by `pictures`.
const Texture* PictureOf(const std::vector<MakeUpFiles::Picture>& pictures, std::string_view name) {
  for (const MakeUpFiles::Picture& picture : pictures)
    if (picture.file == name && picture.picture) return picture.picture.get();
  return nullptr;
}

// Writes the file `name` of generation `next`: the picture encoded, or, without a
// picture, the bytes saved in generation `kept`.
bool WriteOne(std::string_view name, const Texture* picture, int kept, int next) {
  const std::string file = MakeUpSet::FileOf(name, next);
  if (!picture) {
    const std::string keptFile = MakeUpSet::FileOf(name, kept);
    // Copied as bytes, without decoding: with kept 3 and next 4, "/Blush.3.png" is stored again as
    // "/Blush.4.png", so that the new generation is complete by itself.
    const auto bytes = DataFolder::Exists(keptFile) ? DataFolder::ReadAll(keptFile, MakeUpFiles::kMaxFileBytes)
                                                    : std::nullopt;
    if (!bytes) MakeUpFiles::LogNotSaved(name, "there is no picture to save and none saved before");
    return bytes && DataFolder::WriteAll(file, *bytes);
  }
  const std::vector<std::uint8_t> png = Png::Encode(*picture);
  if (png.empty()) {
    MakeUpFiles::LogNotSaved(name, "the picture does not encode");
    return false;
  }
  if (!DataFolder::WriteAll(file, png)) {
    MakeUpFiles::LogNotSaved(name, "the write failed");
    return false;
  }
  return true;
}

void DeleteIfThere(const std::string& file) {
  if (DataFolder::Exists(file)) DataFolder::Delete(file);
}

// Every file of `generation`, and the temporary files a cut write left behind.
void DeleteGeneration(int generation) {
  // -1 stands for no previous generation and has no files.
  if (generation < 0) return;
  for (std::string_view name : MakeUpFiles::kAll) {
    const std::string file = MakeUpSet::FileOf(name, generation);
    DeleteIfThere(file);
    DeleteIfThere(file + ".tmp");
  }
}

}  // namespace

void MakeUpFiles::LogNotSaved(std::string_view name, const std::string& why) {
  Log::Error("Make-up file " + std::string(name) + " not saved: " + why + "; the previous file stays");
}

TexturePtr MakeUpFiles::Read(std::string_view name) {
  const std::string file = MakeUpSet::FileOf(name, MakeUpSet::Committed().Readable());
  if (!DataFolder::Exists(file)) return nullptr;
  const auto bytes = DataFolder::ReadAll(file, kMaxFileBytes);
  // Stands as the reason when ReadAll gives nothing, since Decode is then not called.
  std::string error = "unreadable";
  TexturePtr texture = bytes ? Png::Decode(*bytes, &error) : nullptr;
  if (!texture) {
    Log::Error("Make-up file " + std::string(name) + " cannot be shown (" + error + "); the default look stays");
    return nullptr;
  }
  texture->SetName(std::string(name));
  return texture;
}

bool MakeUpFiles::ReadInto(RawImage& target, std::string_view name) {
  TexturePtr texture = Read(name);
  if (!texture) return false;
  // A target without a texture has no size to compare, so it takes a picture of any size.
  if (target.texture && !FitsThePart(*texture, target.texture->width(), target.texture->height(), name)) return false;
  target.SetTexture(std::move(texture));
  return true;
}

SpritePtr MakeUpFiles::ReadEyeBall(const Sprite* shown) {
  TexturePtr texture = Read(kEyeBall);
  if (!texture || (shown && !FitsThePart(*texture, shown->width(), shown->height(), kEyeBall))) return nullptr;
  return Sprite::FromTexture(std::move(texture), "EyeBall");
}

bool MakeUpFiles::WriteSet(const std::vector<Picture>& pictures) {
  if (!DataFolder::Keeps()) return false;  // the session keeps nothing, as it said at start-up
  const MakeUpSet saved = MakeUpSet::Committed();
  const int kept = saved.Readable();
  // Past both numbers of the manifest, so no file a reader may choose is overwritten. With "4 3"
  // and generation 4 incomplete, kept is 3 and next is 5.
  const int next = saved.Next();
  // A stop here leaves the manifest alone: the files written so far stay unread, and the next save
  // gets the same number and writes those names again.
  for (std::string_view name : kAll)
    if (!WriteOne(name, PictureOf(pictures, name), kept, next)) return false;
  if (!MakeUpSet::Commit(next, kept)) {
    Log::Error("Make-up not saved: the set " + std::string(MakeUpSet::kManifest) +
               " cannot be committed; the make-up saved before stays");
    return false;
  }
  // Only after the commit, and never the kept generation, which the new manifest names as its
  // fallback. From a complete "4 3" the manifest becomes "5 4" and generation 3 goes.
  for (int old : {saved.current, saved.previous})
    if (old != kept) DeleteGeneration(old);
  return true;
}

void MakeUpFiles::DeleteAll() {
  // Read before the manifest is deleted, as the generation numbers are known only from it.
  const MakeUpSet saved = MakeUpSet::Committed();
  // The plain files go before the manifest: without one, readers turn to generation 0, and a stop
  // in between must not bring old plain pictures back.
  DeleteGeneration(0);
  const std::string manifest(MakeUpSet::kManifest);
  DeleteIfThere(manifest);
  DeleteIfThere(manifest + ".tmp");
  // Next() covers a save that was cut before its commit.
  for (int generation : {saved.current, saved.previous, saved.Next()})
    if (generation > 0) DeleteGeneration(generation);
}

}  // namespace wd
