#include "shell/MakeUpFiles.h"

#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"

namespace wd {
void MakeUpFiles::LogNotSaved(std::string_view name, const std::string& why) {
  Log::Error("Make-up file " + std::string(name) + " not saved: " + why + "; the previous file stays");
}

TexturePtr MakeUpFiles::Read(std::string_view name) {
  if (!DataFolder::Exists(name)) return nullptr;
  const auto bytes = DataFolder::ReadAll(name, kMaxFileBytes);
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

void MakeUpFiles::DeleteAll() {
  for (std::string_view name : kAll)
    if (DataFolder::Exists(name)) DataFolder::Delete(name);
}

}  // namespace wd
