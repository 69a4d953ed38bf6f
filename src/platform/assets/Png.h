#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace wd {

// PNG files to and from RGBA8 textures. Decoding accepts any PNG colour type and
// bit depth and refuses pictures wider or taller than kMaxSide; failures log one
// error line naming the reason and return null (or an empty buffer, or false).
class Png {
 public:
  static constexpr int kMaxSide = 2048;

  enum class Filter { None, Sub, Adaptive };
  struct EncodeSettings {
    int zlibLevel;  // 0..9
    Filter filter;
  };
  // What Encode(texture) uses; chosen by measurement in bench/PngBench.cpp.
  static const EncodeSettings kDefaultEncodeSettings;

  // The texture takes the picture's own size. On failure `error` (when given) gets the reason.
  static TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static std::vector<std::uint8_t> Encode(const Texture& texture);
  static std::vector<std::uint8_t> Encode(const Texture& texture, EncodeSettings settings);

  // The loaded texture is named after the file.
  static TexturePtr LoadFile(const std::filesystem::path& path);
  // Replaces the file whole and durably: a failure or crash keeps the previous file.
  static bool SaveFile(const Texture& texture, const std::filesystem::path& path);
};

}  // namespace wd
