/*
 * Moves make-up pictures between scene nodes and PNG files. Saving finds each node's picture,
 * encodes it and writes it; reading decodes a file back into a texture, which is put on a raw
 * image or wrapped in a sprite. Failures are logged here and come back as null or false, so
 * callers need only test the result.
 */
#include "shell/MakeUpFiles.h"

#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/render/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"

namespace wd {
namespace {

void LogNotSaved(std::string_view name, const std::string& why) {
  Log::Error("Make-up file " + std::string(name) + " not saved: " + why + "; the previous file stays");
}

}  // namespace

TexturePtr MakeUpFiles::SourcePicture(const Node& canvas, const File& file) {
  const std::string path = std::string(MakeUpFiles::kSourcePrefix) + std::string(file.source);
  const Node* node = canvas.FindOrNull(path);
  if (!node) {
    LogNotSaved(file.name, "no node \"" + path + "\" below \"" + canvas.name() + "\"");
    return nullptr;
  }
  // A sprite has to be turned into a texture first, while a raw image hands over the texture it
  // already shows.
  if (file.fromSprite) {
    const Image* image = node->GetComponent<Image>();
    if (image && image->sprite) return Sprite::ToTexture(*image->sprite);
  } else if (const RawImage* raw = node->GetComponent<RawImage>(); raw && raw->texture) {
    return raw->texture;
  }
  LogNotSaved(file.name, "\"" + path + "\" shows no picture");
  return nullptr;
}

TexturePtr MakeUpFiles::Read(std::string_view name) {
  if (!DataFolder::Exists(name)) return nullptr;
  const auto bytes = DataFolder::ReadAll(name, kMaxFileBytes);
  // This text is logged when the file could not be read at all, as decoding is then skipped; a
  // failed decode can put its own reason here.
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
  target.SetTexture(std::move(texture));
  return true;
}

SpritePtr MakeUpFiles::ReadEyeBall() {
  TexturePtr texture = Read(kEyeBall);
  return texture ? Sprite::FromTexture(std::move(texture), "EyeBall") : nullptr;
}

bool MakeUpFiles::Write(std::string_view name, const Texture& texture) {
  const std::vector<std::uint8_t> png = Png::Encode(texture);
  // An empty result means the encoding failed; stopping here leaves the stored file untouched.
  if (png.empty()) {
    LogNotSaved(name, "the picture does not encode");
    return false;
  }
  if (!DataFolder::WriteAll(name, png)) {
    LogNotSaved(name, "the write failed");
    return false;
  }
  return true;
}

bool MakeUpFiles::SaveFrom(const Node& canvas) {
  bool all = true;
  for (const File& file : kFiles) {
    const TexturePtr picture = SourcePicture(canvas, file);
    // `all` is tested last on purpose: if the second file fails, the other eleven after it are
    // still written, and the result stays false.
    all = picture && Write(file.name, *picture) && all;
  }
  return all;
}

void MakeUpFiles::DeleteAll() {
  for (std::string_view name : kDeleteOrder)
    if (DataFolder::Exists(name)) DataFolder::Delete(name);
}

}  // namespace wd
