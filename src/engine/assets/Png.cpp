#include "platform/assets/Png.h"

#include <fcntl.h>
#include <spng.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "platform/core/Log.h"

namespace wd {

static_assert(sizeof(Rgba8) == 4, "textures are handed to libspng as packed RGBA8");

// Chosen with bench/PngBench.cpp on a 512 x 512 painted picture (soft strokes and a skin
// area over transparency), against libpng at its defaults (zlib level 6, adaptive filters:
// 58.5 ms, 221.9 kB). SUB with a low level is the fast family (adaptive costs about twice
// the time at every level, NONE is 30-55% bigger); within it:
//   level 1: 10.7 ms, 274.1 kB   level 2: 12.3 ms, 265.1 kB   level 3: 17.8 ms, 250.7 kB
//   level 4: 21.3 ms, 229.9 kB   level 5: 28.2 ms, 223.6 kB   level 6: 51.0 ms, 215.4 kB
// Level 4 is the fastest within 10% of libpng's size: 2.7x faster for 3.6% more bytes.
// SUB-filtered files also decode faster than adaptive ones (5.1 against 5.9 ms).
const Png::EncodeSettings Png::kDefaultEncodeSettings{4, Png::Filter::Sub};

namespace {

// Caps for untrusted files: at most 1 MiB inflated from any compressed chunk (text,
// colour profile), 4 MiB of chunk data kept in all, and never more output than a
// kMaxSide square picture. Picture data (IDAT) streams through and is not capped here.
constexpr std::size_t kMaxChunkBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxChunkCacheBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxDecodedBytes =
    std::size_t{Png::kMaxSide} * std::size_t{Png::kMaxSide} * sizeof(Rgba8);
// A valid file within the caps above is far smaller; anything bigger is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

struct SpngContextFree {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextFree>;

struct MallocFree {
  void operator()(void* buffer) const { std::free(buffer); }
};

struct Decoded {
  TexturePtr texture;
  std::string error;
};

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// The size the header claims, for the message when that size is refused.
std::string ClaimedSize(std::span<const std::uint8_t> bytes) {
  // Signature, then the header chunk's length and type, then width and height.
  constexpr std::size_t kIhdrSizeEnd = 8 + 8 + 8;
  if (bytes.size() < kIhdrSizeEnd) return "unknown size";
  return std::to_string(BigEndian32(bytes, 16)) + " x " + std::to_string(BigEndian32(bytes, 20));
}

std::string DecodeFailure(int code, std::span<const std::uint8_t> bytes) {
  if (code == SPNG_EUSER_WIDTH || code == SPNG_EUSER_HEIGHT) {
    return "picture of " + ClaimedSize(bytes) + " pixels exceeds the limit of " +
           std::to_string(Png::kMaxSide) + " pixels a side";
  }
  return spng_strerror(code);
}

SpngContext NewDecoder(std::span<const std::uint8_t> bytes) {
  SpngContext ctx(spng_ctx_new(0));
  if (!ctx) return ctx;
  spng_set_image_limits(ctx.get(), Png::kMaxSide, Png::kMaxSide);
  spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
  spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  return ctx;
}

// The game's own art goes through stb_image, the fastest of the decoders measured in
// bench/PngBench.cpp; like libpng without its checksums it trusts the files that ship
// with the game. The size limits hold all the same, checked from the header first.
Decoded DecodeBundled(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {nullptr, "file too large"};
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return {nullptr, stbi_failure_reason()};
  if (width > Png::kMaxSide || height > Png::kMaxSide) {
    return {nullptr, "picture of " + ClaimedSize(bytes) + " pixels exceeds the limit of " +
                         std::to_string(Png::kMaxSide) + " pixels a side"};
  }
  // stb_image allocates with std::malloc (StbImage.cpp), so the texture takes its block over whole.
  Texture::PixelBlock pixels(reinterpret_cast<Rgba8*>(stbi_load_from_memory(data, length, &width, &height, &channels, 4)));
  if (!pixels) return {nullptr, stbi_failure_reason()};
  return {std::make_shared<Texture>(width, height, std::move(pixels)), {}};
}

Decoded DecodeBytes(std::span<const std::uint8_t> bytes, Png::Origin origin) {
  if (bytes.empty()) return {nullptr, "no data"};
  if (origin == Png::Origin::Bundled) return DecodeBundled(bytes);
  SpngContext ctx = NewDecoder(bytes);
  if (!ctx) return {nullptr, "out of memory"};
  spng_ihdr ihdr{};
  if (int rc = spng_get_ihdr(ctx.get(), &ihdr)) return {nullptr, DecodeFailure(rc, bytes)};
  std::size_t size = 0;
  if (int rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) {
    return {nullptr, DecodeFailure(rc, bytes)};
  }
  std::size_t pixelCount = std::size_t{ihdr.width} * ihdr.height;
  if (size > kMaxDecodedBytes || size != pixelCount * sizeof(Rgba8)) {
    return {nullptr, "decoded picture would take " + std::to_string(size) +
                         " bytes, over the limit of " + std::to_string(kMaxDecodedBytes)};
  }
  Texture::PixelBlock pixels = Texture::NewBlock(pixelCount);
  if (int rc = spng_decode_image(ctx.get(), pixels.get(), size, SPNG_FMT_RGBA8,
                                 SPNG_DECODE_TRNS | SPNG_DECODE_GAMMA)) {
    return {nullptr, DecodeFailure(rc, bytes)};
  }
  return {std::make_shared<Texture>(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height),
                                    std::move(pixels)),
          {}};
}

int FilterChoice(Png::Filter filter) {
  switch (filter) {
    case Png::Filter::None: return SPNG_FILTER_CHOICE_NONE;
    case Png::Filter::Sub: return SPNG_FILTER_CHOICE_SUB;
    case Png::Filter::Adaptive: return SPNG_FILTER_CHOICE_ALL;
  }
  return SPNG_FILTER_CHOICE_ALL;
}

int ConfigureEncoder(spng_ctx* ctx, const Texture& texture, Png::EncodeSettings settings) {
  spng_ihdr ihdr{};
  ihdr.width = static_cast<std::uint32_t>(texture.width());
  ihdr.height = static_cast<std::uint32_t>(texture.height());
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  if (int rc = spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1)) return rc;
  if (int rc =
          spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, std::clamp(settings.zlibLevel, 0, 9))) {
    return rc;
  }
  if (int rc = spng_set_option(ctx, SPNG_FILTER_CHOICE, FilterChoice(settings.filter))) return rc;
  return spng_set_ihdr(ctx, &ihdr);
}

std::vector<std::uint8_t> EncodeFailure(const Texture& texture, const std::string& reason) {
  Log::Error("Png: cannot encode '" + texture.name() + "': " + reason);
  return {};
}

// Reads the file unless its size already shows it is no picture we would accept.
std::string ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  AtomicFile::Contents read = AtomicFile::Load(path, kMaxFileBytes);
  if (read.outcome == AtomicFile::Outcome::Missing) return "no such file";
  if (read.outcome != AtomicFile::Outcome::Read) return read.why;
  bytes = std::move(read.bytes);
  return {};
}

}  // namespace

TexturePtr Png::Decode(std::span<const std::uint8_t> bytes, std::string* error, Origin origin) {
  Decoded decoded = DecodeBytes(bytes, origin);
  if (!decoded.texture) Log::Error("Png: cannot decode picture: " + decoded.error);
  if (error) *error = decoded.error;
  return decoded.texture;
}

std::vector<std::uint8_t> Png::Encode(const Texture& texture) {
  return Encode(texture, kDefaultEncodeSettings);
}

std::vector<std::uint8_t> Png::Encode(const Texture& texture, EncodeSettings settings) {
  if (texture.width() == 0 || texture.height() == 0) {
    return EncodeFailure(texture, "the picture has no pixels");
  }
  SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) return EncodeFailure(texture, "out of memory");
  if (int rc = ConfigureEncoder(ctx.get(), texture, settings)) {
    return EncodeFailure(texture, spng_strerror(rc));
  }
  std::span<const Rgba8> pixels = texture.pixels();
  if (int rc = spng_encode_image(ctx.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_PNG,
                                 SPNG_ENCODE_FINALIZE)) {
    return EncodeFailure(texture, spng_strerror(rc));
  }
  std::size_t length = 0;
  int rc = 0;
  std::unique_ptr<void, MallocFree> buffer(spng_get_png_buffer(ctx.get(), &length, &rc));
  if (!buffer) return EncodeFailure(texture, spng_strerror(rc));
  const auto* begin = static_cast<const std::uint8_t*>(buffer.get());
  return {begin, begin + length};
}

TexturePtr Png::LoadFile(const std::filesystem::path& path, Origin origin) {
  std::string error;
  TexturePtr texture = LoadFileQuietly(path, origin, error);
  if (!texture) Log::Error("Png: cannot load " + path.string() + ": " + error);
  return texture;
}

TexturePtr Png::LoadFileQuietly(const std::filesystem::path& path, Origin origin, std::string& error) {
  std::vector<std::uint8_t> bytes;
  error = ReadWholeFile(path, bytes);
  Decoded decoded = error.empty() ? DecodeBytes(bytes, origin) : Decoded{nullptr, error};
  if (!decoded.texture) {
    error = decoded.error;
    return nullptr;
  }
  decoded.texture->SetName(path.filename().string());
  return decoded.texture;
}

bool Png::ReadSize(const std::filesystem::path& path, int& width, int& height, std::string& error) {
  // The signature, then the header chunk: length 13, "IHDR", width and height.
  constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  std::uint8_t head[sizeof kStart + 8] = {};
  // Non-blocking, as every file read is: a FIFO under the name cannot hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno == ENOENT ? "no such file" : std::error_code(errno, std::generic_category()).message();
    return false;
  }
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  if (got != static_cast<ssize_t>(sizeof head) || !std::equal(std::begin(kStart), std::end(kStart), head)) {
    error = "not a PNG file";
    return false;
  }
  const std::span<const std::uint8_t> bytes(head, sizeof head);
  const std::uint32_t w = BigEndian32(bytes, sizeof kStart), h = BigEndian32(bytes, sizeof kStart + 4);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
    error = w == 0 || h == 0 ? "picture without pixels"
                             : "picture of " + std::to_string(w) + " x " + std::to_string(h) +
                                   " pixels exceeds the limit of " + std::to_string(kMaxSide) + " pixels a side";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool Png::SaveFile(const Texture& texture, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes = Encode(texture);
  return !bytes.empty() && AtomicFile::Write(path, bytes);
}

}  // namespace wd
