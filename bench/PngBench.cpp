// PNG encode and decode of a painted 512 x 512 picture: Png (libspng) beside
// libpng at its default settings, plus a sweep of libspng's zlib level and
// filter choice from which Png::kDefaultEncodeSettings was picked. Then every
// picture of the game's art decoded as the asset cache decodes it, beside libpng's
// simplified API and stb_image decoding the same files to RGBA.
#include <benchmark/benchmark.h>
#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/assets/Png.h"

namespace wd {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every Texture in the encode benchmarks has this side, and Dab, PaintSkin and PaintStrokes index
// rows with it directly, so the picture they paint must be exactly kSide by kSide.
constexpr int kSide = 512;

// Colours are floats on the 0 to 255 scale of the pixel bytes, radius is in pixels, and opacity
// runs from 0 to 1 and is the dab's alpha at its centre.
struct Brush {
  float r, g, b;
  float radius;
  float opacity;
};

// Source-over in straight alpha, as a soft round brush dab paints.
void Blend(Rgba8& pixel, float r, float g, float b, float alpha) {
  // Share of the result that the old pixel still supplies. With alpha 0.5 over an opaque pixel,
  // below is 0.5 and out is 1, so 200 over 100 gives 150. Over a fully transparent pixel below is
  // 0, and the division by out gives back the full 200 instead of a darkened 100.
  float below = pixel.a / 255.0f * (1 - alpha);
  float out = alpha + below;
  // Both layers are fully transparent here. The pixel stays as it was, and channel never divides
  // by zero.
  if (out <= 0) return;
  auto channel = [&](float top, std::uint8_t bottom) {
    return static_cast<std::uint8_t>(std::lround((top * alpha + bottom * below) / out));
  };
  pixel = {channel(r, pixel.r), channel(g, pixel.g), channel(b, pixel.b),
           static_cast<std::uint8_t>(std::lround(out * 255))};
}

// Visits just the part of the dab's bounding box that lies on the picture. A dab hanging over an
// edge is cut off there, and one wholly outside gives an empty range and paints nothing.
void Dab(Texture& picture, float cx, float cy, const Brush& brush) {
  std::span<Rgba8> pixels = picture.MutablePixels();
  int x0 = std::max(0, static_cast<int>(cx - brush.radius));
  int x1 = std::min(kSide - 1, static_cast<int>(cx + brush.radius));
  int y0 = std::max(0, static_cast<int>(cy - brush.radius));
  int y1 = std::min(kSide - 1, static_cast<int>(cy + brush.radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(x - cx, y - cy) / brush.radius;
      // Drops the corners of the box, which turns the square into a disc.
      if (d >= 1) continue;
      // Smooth falloff from 1 at the centre to 0 at the rim. Halfway out, d = 0.5 gives 0.75 *
      // 0.75 = 0.5625, so a brush of opacity 0.8 blends there with alpha 0.45.
      float soft = (1 - d * d) * (1 - d * d);
      Blend(pixels[y * kSide + x], brush.r, brush.g, brush.b, soft * brush.opacity);
    }
  }
}

// A face-coloured oval with gentle shading and a soft rim, over transparency.
void PaintSkin(Texture& picture) {
  std::span<Rgba8> pixels = picture.MutablePixels();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float dx = (x - 256.0f) / 170.0f;
      float dy = (y - 270.0f) / 215.0f;
      // Distance in units of the oval's half axes: 0 at the centre (256, 270) and 1 on the rim,
      // 170 pixels to the side or 215 up or down.
      float d = std::sqrt(dx * dx + dy * dy);
      // Full coverage up to d = 0.96, then a linear ramp to 0 at d = 1. Sideways that rim is 0.04
      // * 170, about 7 pixels of partial alpha.
      float coverage = std::clamp((1.0f - d) * 25.0f, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      float shade = 1.0f - 0.12f * d * d;
      Blend(pixels[y * kSide + x], 243 * shade, 203 * shade, 176 * shade, coverage);
    }
  }
}

// Make-up like strokes: wavy lines of overlapping soft dabs in a few colours.
void PaintStrokes(Texture& picture) {
  const Brush brushes[] = {
      {230, 60, 110, 14, 0.35f}, {170, 70, 200, 9, 0.5f},  {250, 120, 150, 22, 0.2f},
      {120, 40, 60, 5, 0.8f},    {255, 200, 60, 11, 0.4f}, {60, 120, 220, 7, 0.6f},
  };
  // Each of the six brushes paints three strokes. Base lines run from 40 to 465 and the two sines
  // add at most 40 either way, so some dabs can cross the picture's edge and rely on the clamping
  // in Dab.
  for (int stroke = 0; stroke < 18; ++stroke) {
    const Brush& brush = brushes[stroke % 6];
    float baseY = 40.0f + stroke * 25.0f;
    float phase = stroke * 0.7f;
    // One step moves 1.8 pixels sideways and at most about 1.4 up or down, well under the smallest
    // radius of 5. Neighbouring dabs therefore overlap, and their opacity builds up along the
    // line.
    for (float t = 0; t <= 1.0f; t += 0.004f) {
      float x = 30 + t * 450;
      float y = baseY + 30 * std::sin(t * 6.0f + phase) + 10 * std::sin(t * 17.0f + phase * 2);
      Dab(picture, x, y, brush);
    }
  }
}

const Texture& PaintedPicture() {
  // Painted once, on the first call, and shared from then on. Callers fetch it before their timed
  // loop, so the painting is not measured, and with no randomness in it the encoders all get the
  // same pixels.
  static const TexturePtr picture = [] {
    auto painted = std::make_shared<Texture>(kSide, kSide);
    PaintSkin(*painted);
    PaintStrokes(*painted);
    return painted;
  }();
  return *picture;
}

// libpng at its defaults: zlib level 6, adaptive filters, 8 KiB IDAT chunks.
Bytes LibpngEncode(const Texture& texture) {
  Bytes out;
  std::vector<png_bytep> rows;
  for (int y = 0; y < texture.height(); ++y) {
    // The rows point straight into the texture, with no copy, so it must stay alive and unchanged
    // until the image is written. The const_cast is there because png_write_image takes non-const
    // row pointers.
    rows.push_back(reinterpret_cast<png_bytep>(const_cast<Rgba8*>(
        texture.pixels().data() + static_cast<std::size_t>(y) * texture.width())));
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 when first called. An error inside libpng jumps back here with a non-zero
  // value, the structs are freed, and the caller gets an empty buffer, which would show as
  // png_bytes of 0.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return out;
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t size) {
        // The io pointer is the address of out passed above. libpng hands over the file piece by
        // piece, so each piece is appended.
        auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
        sink->insert(sink->end(), data, data + size);
      },
      nullptr);
  png_set_IHDR(png, info, texture.width(), texture.height(), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Read position in a file held in memory. It doesn't own the bytes, and at, the offset of the next
// unread byte, never passes their end.
struct ReadCursor {
  const Bytes* bytes;
  std::size_t at;
};

// libpng's usual route to RGBA8 from any colour type into a new texture, the work
// Png::Decode does.
TexturePtr LibpngDecode(const Bytes& file) {
  ReadCursor cursor{&file, 0};
  std::vector<Rgba8> pixels;
  std::vector<png_bytep> rows;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Any libpng error below, including the "truncated" one raised by the read callback, lands here
  // and makes the function return null.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  png_set_read_fn(png, &cursor, [](png_structp p, png_bytep data, png_size_t size) {
    auto* c = static_cast<ReadCursor*>(png_get_io_ptr(p));
    // Since at never exceeds the size, the subtraction can't wrap. With 100 bytes and at = 96, a
    // request for 8 finds 4 left and fails; png_error doesn't return, so the copy is not reached.
    if (c->bytes->size() - c->at < size) png_error(p, "truncated");
    std::memcpy(data, c->bytes->data() + c->at, size);
    c->at += size;
  });
  png_read_info(png, info);
  // Together these four calls bring every colour type to four 8-bit channels: palettes, low-depth
  // greys and transparency chunks are expanded, 16-bit samples cut to 8, grey spread over RGB, and
  // alpha 255 appended where the file has none.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // Must follow the transforms and precede the reading, since it makes them take effect on the row
  // layout. The rows below count on width * 4 bytes each.
  png_read_update_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  // Sized once, before row pointers are taken, because a later reallocation would leave them
  // dangling.
  pixels.resize(static_cast<std::size_t>(width) * height);
  for (png_uint_32 y = 0; y < height; ++y) {
    rows.push_back(
        reinterpret_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * width));
  }
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height),
                                   std::move(pixels));
}

// 512 * 512 * 4 = 1,048,576 bytes. Throughput is counted in raw pixels rather than compressed
// bytes, so a smaller file doesn't make a codec look slower.
constexpr std::size_t kRawBytes = std::size_t{kSide} * kSide * sizeof(Rgba8);

void ReportEncoded(benchmark::State& state, std::size_t size) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRawBytes));
  state.counters["png_bytes"] = static_cast<double>(size);
}

void BM_EncodeOurs(benchmark::State& state) {
  const Texture& picture = PaintedPicture();
  std::size_t size = 0;
  for (auto _ : state) {
    Bytes bytes = Png::Encode(picture);
    // Encoding the same picture gives the same length each time, so keeping the last one is enough
    // for the report.
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  ReportEncoded(state, size);
}

void BM_EncodeLibpng(benchmark::State& state) {
  const Texture& picture = PaintedPicture();
  std::size_t size = 0;
  for (auto _ : state) {
    Bytes bytes = LibpngEncode(picture);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  ReportEncoded(state, size);
}

// Args: zlib level, then filter (0 none, 1 sub, 2 adaptive).
void BM_EncodeSpngSetting(benchmark::State& state) {
  constexpr Png::Filter kFilters[] = {Png::Filter::None, Png::Filter::Sub, Png::Filter::Adaptive};
  // The second argument is used directly as an index into kFilters and must stay within 0 to 2, as
  // the registration below ensures.
  Png::EncodeSettings settings{static_cast<int>(state.range(0)), kFilters[state.range(1)]};
  const Texture& picture = PaintedPicture();
  std::size_t size = 0;
  for (auto _ : state) {
    Bytes bytes = Png::Encode(picture, settings);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  ReportEncoded(state, size);
}

// Arg: which file is decoded (0 written by Png::Encode, 1 written by libpng).
const Bytes& FileToDecode(std::int64_t which) {
  // The first call encodes both files, whichever is asked for. Callers make it ahead of their
  // loop, which keeps that work out of the decode times.
  static const Bytes ours = Png::Encode(PaintedPicture());
  static const Bytes theirs = LibpngEncode(PaintedPicture());
  return which == 0 ? ours : theirs;
}

void BM_DecodeOurs(benchmark::State& state) {
  const Bytes& file = FileToDecode(state.range(0));
  for (auto _ : state) {
    TexturePtr texture = Png::Decode(file);
    benchmark::DoNotOptimize(texture.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRawBytes));
  state.counters["png_bytes"] = static_cast<double>(file.size());
}

void BM_DecodeLibpng(benchmark::State& state) {
  const Bytes& file = FileToDecode(state.range(0));
  TexturePtr peer = LibpngDecode(file);
  TexturePtr ours = Png::Decode(file);
  // Checked once before timing: a comparison of speed means something only if both decoders
  // produce identical pixels. A mismatch or a failed decode reports an error instead of a time.
  if (!peer || !ours || !std::ranges::equal(peer->pixels(), ours->pixels())) {
    state.SkipWithError("the decoders disagree");
    return;
  }
  for (auto _ : state) {
    TexturePtr texture = LibpngDecode(file);
    benchmark::DoNotOptimize(texture.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRawBytes));
  state.counters["png_bytes"] = static_cast<double>(file.size());
}

// Every PNG file under the asset folder, read into memory once.
const std::vector<Bytes>& BundledArt() {
  static const std::vector<Bytes> files = [] {
    std::vector<Bytes> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(WD_ASSET_DIR)) {
      // The match is case-sensitive, so a file ending in ".PNG" is left out. A file that can't be
      // opened still adds an entry, an empty one.
      if (entry.path().extension() != ".png") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }();
  return files;
}

std::size_t ArtPixels(const std::vector<Bytes>& files) {
  std::size_t pixels = 0;
  for (const Bytes& file : files) {
    const TexturePtr t = Png::Decode(file, nullptr, Png::Origin::Bundled);
    // A picture that fails to decode adds nothing to the total.
    if (t) pixels += t->pixels().size();
  }
  return pixels;
}

void ReportArt(benchmark::State& state, const std::vector<Bytes>& files) {
  // Computed on the first call only and reused whatever files is passed later, which holds because
  // every caller passes BundledArt(). It decodes the whole set, so this function has to be called
  // after the timed loop.
  static const std::size_t pixels = ArtPixels(files);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels * sizeof(Rgba8)));
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["megapixels"] = static_cast<double>(pixels) / 1e6;
}

// What a worker does for each picture of the asset cache: decode, then look for transparency.
void BM_DecodeBundledArt(benchmark::State& state) {
  const std::vector<Bytes>& files = BundledArt();
  for (auto _ : state) {
    // One iteration covers the whole set, so the reported time is for all pictures together, not
    // for one.
    for (const Bytes& file : files) {
      TexturePtr texture = Png::Decode(file, nullptr, Png::Origin::Bundled);
      benchmark::DoNotOptimize(texture && texture->opaque());
    }
  }
  ReportArt(state, files);
}

// libpng's simplified API into a buffer of its own size, the same pixels as ours.
std::unique_ptr<png_byte[]> LibpngSimplifiedDecode(const Bytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return nullptr;
  // The format must be set after the header is read, which fills in the image's own, and before
  // PNG_IMAGE_SIZE, which depends on it. A 10 x 10 picture then needs 400 bytes.
  image.format = PNG_FORMAT_RGBA;
  // Plain new leaves the bytes uninitialised, where make_unique would first zero a buffer that is
  // about to be overwritten.
  std::unique_ptr<png_byte[]> pixels(new png_byte[PNG_IMAGE_SIZE(image)]);
  // A row stride of 0 means tightly packed rows, the layout the memcmp against our pixels expects.
  // No background colour is needed, as the format keeps alpha.
  if (!png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  return pixels;
}

void BM_DecodeBundledArt_Libpng(benchmark::State& state) {
  const std::vector<Bytes>& files = BundledArt();
  // Every file is decoded by both sides and compared byte for byte before timing starts; a single
  // difference cancels the whole benchmark.
  for (const Bytes& file : files) {
    const TexturePtr ours = Png::Decode(file, nullptr, Png::Origin::Bundled);
    const std::unique_ptr<png_byte[]> theirs = LibpngSimplifiedDecode(file);
    if (!ours || !theirs ||
        std::memcmp(ours->pixels().data(), theirs.get(), ours->pixels().size_bytes()) != 0) {
      state.SkipWithError("the decoders disagree");
      return;
    }
  }
  for (auto _ : state) {
    for (const Bytes& file : files) {
      std::unique_ptr<png_byte[]> pixels = LibpngSimplifiedDecode(file);
      benchmark::DoNotOptimize(pixels.get());
    }
  }
  ReportArt(state, files);
}

// stb_image from memory to RGBA, then the same look for transparency as ours.
void BM_DecodeBundledArt_Stb(benchmark::State& state) {
  const std::vector<Bytes>& files = BundledArt();
  for (auto _ : state) {
    for (const Bytes& file : files) {
      int w = 0, h = 0, channels = 0;
      // The final 4 asks for RGBA whatever the file holds, while channels receives the file's own
      // count and is not used.
      stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 4);
      const auto* first = reinterpret_cast<const Rgba8*>(pixels);
      // The null test comes first, so a failed decode never reaches the scan. The scan stops at
      // the first pixel that isn't opaque, so only fully opaque pictures cost a complete pass.
      benchmark::DoNotOptimize(pixels && std::all_of(first, first + std::size_t(w) * h, [](Rgba8 p) { return p.a == 255; }));
      stbi_image_free(pixels);
    }
  }
  ReportArt(state, files);
}

}  // namespace

BENCHMARK(BM_EncodeOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeLibpng)->Unit(benchmark::kMillisecond);
// Six levels times three filters give 18 runs, each labelled with its values, such as
// level:1/filter:0.
BENCHMARK(BM_EncodeSpngSetting)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {0, 1, 2}})
    ->ArgNames({"level", "filter"})
    ->Unit(benchmark::kMillisecond);
// Argument 0 decodes the file from Png::Encode and 1 the one from libpng. With the next line this
// times both decoders on both files, which separates decoder speed from the effect of how a file
// was written.
BENCHMARK(BM_DecodeOurs)->Arg(0)->Arg(1)->ArgName("libpng_file")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLibpng)->Arg(0)->Arg(1)->ArgName("libpng_file")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBundledArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBundledArt_Libpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBundledArt_Stb)->Unit(benchmark::kMillisecond);

}  // namespace wd
