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

  // Where a file comes from. The game's own art is decoded by the fastest decoder,
  // which does not verify zlib and chunk checksums (the files ship with the game);
  // files from anywhere else go through libspng and are checked in full. The size
  // limits hold for both.
  enum class Origin { Outside, Bundled };

  // The texture takes the picture's own size. On failure `error` (when given) gets the reason.
  static TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                           Origin origin = Origin::Outside);
  static std::vector<std::uint8_t> Encode(const Texture& texture);
  static std::vector<std::uint8_t> Encode(const Texture& texture, EncodeSettings settings);

  // The loaded texture is named after the file.
  static TexturePtr LoadFile(const std::filesystem::path& path, Origin origin = Origin::Outside);
  // As LoadFile, but silent (for use off the main thread): a failure's reason goes to `error`.
  static TexturePtr LoadFileQuietly(const std::filesystem::path& path, Origin origin, std::string& error);
  // The width and height in a file's header, read without decoding the picture;
  // false with the reason in `error` when the file is no PNG within the size limit.
  static bool ReadSize(const std::filesystem::path& path, int& width, int& height, std::string& error);
  // Replaces the file whole and durably: a failure or crash keeps the previous file.
  static bool SaveFile(const Texture& texture, const std::filesystem::path& path);
};

}  // namespace wd
