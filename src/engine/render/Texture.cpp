/*
 * Keeps a picture's pixels in memory that can arrive late, be dropped and be made again. A texture
 * built on a PendingPixels knows its size at once, and TakePending moves the pixels in when they
 * are needed. The two release methods drop the block and put a fresh request from source_ in its
 * place. Writers resolve first, then call Written, which resets the opacity and raises the
 * version; the changed area gathers in dirty_ until TakeDirty collects it.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "platform/core/Log.h"

namespace wd {
namespace {

// A pixel's four bytes as one word, read as a plain load the vectoriser can widen
// (a bit_cast of the struct is a struct copy to it).
std::uint32_t Word(const Rgba8& pixel) {
  std::uint32_t word;
  std::memcpy(&word, &pixel, sizeof word);
  return word;
}

// Large enough for any picture the game paints or loads, small enough that
// width * height never overflows and a bad size cannot exhaust memory.
constexpr int kMaxSide = 8192;

std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> counter{0};
  // The first id is 1. Relaxed order is enough, since textures made on several threads need
  // distinct ids and nothing else is ordered by the counter.
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

int SanitizedSide(int side, const char* what) {
  // A side of 0 is accepted and gives an empty picture. Outside the range, 9000 becomes 8192 and
  // -5 becomes 0, each with a logged error.
  if (side >= 0 && side <= kMaxSide) return side;
  int clamped = std::clamp(side, 0, kMaxSide);
  Log::Error("Texture: " + std::string(what) + " " + std::to_string(side) + " is outside 0.." +
             std::to_string(kMaxSide) + ", using " + std::to_string(clamped));
  return clamped;
}

std::size_t PixelCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

Texture::PixelBlock Filled(std::size_t count, Rgba8 fill) {
  Texture::PixelBlock block = Texture::NewBlock(count);
  std::fill(block.get(), block.get() + count, fill);
  return block;
}

std::vector<Rgba8> SizedPixels(std::vector<Rgba8> pixels, int width, int height) {
  std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels.size() != expected) {
    Log::Error("Texture: got " + std::to_string(pixels.size()) + " pixels for a " +
               std::to_string(width) + " x " + std::to_string(height) +
               " picture; missing pixels are transparent, extra ones dropped");
    // For a 2 x 2 picture, three pixels gain a default one at the end and five lose their last.
    pixels.resize(expected);
  }
  return pixels;
}

// The part of the area inside the picture, or an empty rectangle when they do not overlap. With
// width 10, x = -2 and w = 5 become x = 0 and w = 3.
IntRect ClippedTo(IntRect area, int width, int height) {
  // 64-bit sums: callers may pass huge rectangles meaning "everything".
  long long x0 = std::max<long long>(area.x, 0);
  long long y0 = std::max<long long>(area.y, 0);
  long long x1 = std::min<long long>(static_cast<long long>(area.x) + area.w, width);
  long long y1 = std::min<long long>(static_cast<long long>(area.y) + area.h, height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

// Where the centre of destination pixel `dst` falls in source pixel coordinates,
// held inside the outermost source pixel centres so that edges repeat.
float SourceCoordinate(int dst, int dstSize, int srcSize) {
  // Stretching 2 pixels to 4 gives -0.25, 0.25, 0.75 and 1.25, which the clamp turns into 0, 0.25,
  // 0.75 and 1. The source must have at least one pixel, or the clamp's upper bound falls below
  // its lower one.
  float s =
      (static_cast<float>(dst) + 0.5f) * static_cast<float>(srcSize) / static_cast<float>(dstSize) -
      0.5f;
  return std::clamp(s, 0.0f, static_cast<float>(srcSize - 1));
}

struct SampleAxis {
  int low;
  int high;
  float weight;  // share of `high`
};

std::vector<SampleAxis> SampleAxes(int dstSize, int srcSize) {
  std::vector<SampleAxis> axes(static_cast<std::size_t>(dstSize));
  for (int i = 0; i < dstSize; ++i) {
    float s = SourceCoordinate(i, dstSize, srcSize);
    int low = static_cast<int>(s);
    // A coordinate of 0.25 gives pixels 0 and 1 with weight 0.25. On the last source pixel, high
    // is held equal to low, so sampling does not step past the edge.
    axes[i] = {low, std::min(low + 1, srcSize - 1), s - static_cast<float>(low)};
  }
  return axes;
}

using Channels = std::array<float, 4>;

Channels ToChannels(Rgba8 p) { return {float(p.r), float(p.g), float(p.b), float(p.a)}; }

Channels Mix(const Channels& a, const Channels& b, float t) {
  return {Lerp(a[0], b[0], t), Lerp(a[1], b[1], t), Lerp(a[2], b[2], t), Lerp(a[3], b[3], t)};
}

Rgba8 ToRgba8(const Channels& c) {
  auto channel = [](float v) {
    // Rounds to the nearest value, not down, so that mixing does not darken the picture step by
    // step.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  return {channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])};
}

}  // namespace

// The pixels come uninitialised from malloc: the caller must write every one before it is read,
// and the block must be released with free. A count of zero gives a null block, and a byte size
// that would overflow throws as a failed allocation does.
Texture::PixelBlock Texture::NewBlock(std::size_t count) {
  if (count == 0) return nullptr;
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(Rgba8)) throw std::bad_alloc();
  auto* pixels = static_cast<Rgba8*>(std::malloc(count * sizeof(Rgba8)));
  if (!pixels) throw std::bad_alloc();
  return PixelBlock(pixels);
}

Texture::Texture(int width, int height, Rgba8 fill)
    : width_(SanitizedSide(width, "width")), height_(SanitizedSide(height, "height")), id_(NextTextureId()) {
  HoldPixels(Filled(PixelCount(width_, height_), fill));
}

Texture::Texture(int width, int height, std::vector<Rgba8> pixels)
    : width_(SanitizedSide(width, "width")), height_(SanitizedSide(height, "height")), id_(NextTextureId()) {
  const std::vector<Rgba8> sized = SizedPixels(std::move(pixels), width_, height_);
  PixelBlock block = NewBlock(sized.size());
  std::copy(sized.begin(), sized.end(), block.get());
  HoldPixels(std::move(block));
}

// Takes over the block unchecked, as its length cannot be seen from here: it must hold width *
// height pixels.
Texture::Texture(int width, int height, PixelBlock pixels)
    : width_(SanitizedSide(width, "width")), height_(SanitizedSide(height, "height")), id_(NextTextureId()) {
  // Sides out of range were logged above: the block does not fit the sides kept.
  HoldPixels(width_ == width && height_ == height ? std::move(pixels) : Filled(PixelCount(width_, height_), {}));
}

// Const, because a read of a const texture may be what brings the pixels in. count_ follows the
// block and is zero without one, so a span over the two never claims pixels that are not there.
void Texture::HoldPixels(PixelBlock pixels) const {
  pixels_ = std::move(pixels);
  count_ = pixels_ ? PixelCount(width_, height_) : 0;
}

void Texture::FreePixels() const {
  pixels_.reset();
  count_ = 0;
}

// source_ is filled from pending_, so pending_ has to stay declared before it in the class:
// members are initialised in declaration order, whatever the order here.
Texture::Texture(int width, int height, std::shared_ptr<PendingPixels> pending)
    : width_(SanitizedSide(width, "width")),
      height_(SanitizedSide(height, "height")),
      pending_(std::move(pending)),
      source_(pending_ ? pending_->Again() : nullptr),
      id_(NextTextureId()) {}

void Texture::TakePending() const {
  // The pixels were dropped after an upload and are wanted again. keptOnCpu_ makes
  // ReleasePixelsAfterUpload leave them alone from now on, or each upload and read would make the
  // picture anew.
  if (uploadedAway_) {
    uploadedAway_ = false;
    keptOnCpu_ = true;
  }
  const std::shared_ptr<PendingPixels> pending = std::move(pending_);
  pending_.reset();
  TexturePtr made = pending->Take();
  if (made && made->width_ == width_ && made->height_ == height_) {
    // The delivered texture may itself be waiting for pixels, so it is resolved before its block
    // is moved out. FreePixels then brings its count back in line with the block it lost.
    made->Resolve();
    HoldPixels(std::move(made->pixels_));
    made->FreePixels();
    opacity_ = made->opacity_;
    return;
  }
  if (made) {
    Log::Error("Texture '" + name_ + "': the picture came as " + std::to_string(made->width_) + " x " +
               std::to_string(made->height_) + " instead of " + std::to_string(width_) + " x " +
               std::to_string(height_) + "; it shows transparent");
  }
  // A missing or wrongly sized picture still gets a full block, so pixel access stays in bounds.
  // The request is used up and is not tried again.
  HoldPixels(Filled(PixelCount(width_, height_), {}));
  opacity_ = Opacity::Translucent;
}

// Drops the pixels even if they are still pending or were kept for reading, and clears both upload
// flags so that the cycle starts afresh. If the source offers no new request, nothing changes and
// the result is false.
bool Texture::ReleasePixels() {
  if (!releasable()) return false;
  // Pixels still pending may be made already, or being made: the fresh source drops them too.
  std::shared_ptr<PendingPixels> again = source_->Again();
  if (!again) return false;
  FreePixels();
  pending_ = std::move(again);
  ++releases_;
  uploadedAway_ = keptOnCpu_ = false;
  // The opacity stays known: the source makes the same picture again.
  return true;
}

bool Texture::ReleasePixelsAfterUpload() {
  // Pending pixels leave nothing to drop here, and pixels read back after an earlier upload stay.
  // Unlike ReleasePixels, a release here does not count in releases_.
  if (!releasable() || pending_ || keptOnCpu_) return false;
  std::shared_ptr<PendingPixels> again = source_->Again();
  if (!again) return false;
  FreePixels();
  pending_ = std::move(again);
  uploadedAway_ = true;
  return true;
}

void Texture::RequestPixels() const {
  if (pending_) pending_->Hurry();
}

// The texture counts as written before the caller has changed anything, since writes through the
// span go unseen. They do not enter dirty_ either: the caller has to mark the area it changed.
std::span<Rgba8> Texture::MutablePixels() {
  Resolve();
  Written();
  return {pixels_.get(), count_};
}

void Texture::Written() {
  // Translucent and not Unknown: later writes through a span could make a newly found opacity
  // wrong, and this way no scan is run again.
  opacity_ = Opacity::Translucent;
  ++version_;
}

void Texture::FindOpacity() const {
  if (opacity_ == Opacity::Unknown) Resolve();  // a decoded picture brings its opacity along
  if (opacity_ != Opacity::Unknown) return;
  // The bytes of every pixel ANDed together, a run at a time, up to the first run with
  // a pixel that is not opaque: all bits set means plain white, the alpha's bits set
  // opaque. Whole runs have a fixed length, so the compiler widens their loop at -O2
  // as well; the last few pixels go one by one.
  constexpr std::uint32_t kAlpha = std::bit_cast<std::uint32_t>(Rgba8{0, 0, 0, 255});
  constexpr std::size_t kRun = 256;
  std::uint32_t together = ~std::uint32_t{0};
  std::size_t at = 0;
  // With 600 opaque pixels, two runs cover 512 and the loop below takes the other 88. Checking
  // alpha between runs ends the scan early on a translucent picture.
  for (; at + kRun <= count_ && (together & kAlpha) == kAlpha; at += kRun) {
    for (std::size_t i = 0; i < kRun; ++i) together &= Word(pixels_[at + i]);
  }
  if ((together & kAlpha) == kAlpha) {
    for (; at < count_; ++at) together &= Word(pixels_[at]);
  }
  // White ANDed with opaque red keeps the alpha bits but loses others, which gives Opaque. An
  // empty picture leaves all bits set and so counts as plain white.
  opacity_ = (together & kAlpha) != kAlpha ? Opacity::Translucent
             : together == ~std::uint32_t{0} ? Opacity::PlainWhite
                                              : Opacity::Opaque;
}

bool Texture::opaque() const {
  FindOpacity();
  return opacity_ == Opacity::Opaque || opacity_ == Opacity::PlainWhite;
}

bool Texture::plainWhite() const {
  FindOpacity();
  return opacity_ == Opacity::PlainWhite;
}

Rgba8 Texture::GetPixel(int x, int y) const {
  // Tested before Resolve, so a read outside the picture does not force pending pixels to be made.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  Resolve();
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Rgba8 pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Has to come before Written: a pending picture brings its own opacity, which would replace the
  // one Written sets.
  Resolve();
  Written();
  pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel;
  MarkDirty({x, y, 1, 1});
}

void Texture::SetPixels(std::span<const Rgba8> pixels) {
  // count_ is zero while the pixels are pending, so the size can be compared only after this.
  Resolve();
  if (pixels.size() != count_) {
    Log::Error("Texture '" + name_ + "': SetPixels got " + std::to_string(pixels.size()) +
               " pixels for a " + std::to_string(width_) + " x " + std::to_string(height_) +
               " picture; ignored");
    return;
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.get());
  Written();
  MarkAllDirty();
}

// The version rises even when the area lies wholly outside the picture and adds nothing to dirty_.
void Texture::MarkDirty(IntRect area) {
  dirty_ = Union(dirty_, ClippedTo(area, width_, height_));
  ++version_;
}

void Texture::MarkAllDirty() { MarkDirty({0, 0, width_, height_}); }

IntRect Texture::TakeDirty() {
  IntRect taken = dirty_;
  dirty_ = {};
  // Remembers which version the taken area brings the reader up to.
  cleanAt_ = version_;
  return taken;
}

// The copy owns its pixels, has an id of its own and carries no source to make them again from.
TexturePtr Texture::Clone() const {
  Resolve();
  PixelBlock pixels = NewBlock(count_);
  std::copy(pixels_.get(), pixels_.get() + count_, pixels.get());
  auto copy = std::make_shared<Texture>(width_, height_, std::move(pixels));
  copy->SetName(name_);
  return copy;
}

TexturePtr Texture::ResizedBilinear(int width, int height) const {
  auto resized = std::make_shared<Texture>(width, height);
  resized->SetName(name_);
  // An empty source has no pixel to sample, and SampleAxes needs at least one; the result stays as
  // it was filled.
  if (width_ == 0 || height_ == 0) return resized;
  Resolve();
  // Uses the sides the new texture kept, not the arguments, which its constructor may have
  // clamped.
  std::vector<SampleAxis> columns = SampleAxes(resized->width_, width_);
  std::vector<SampleAxis> rows = SampleAxes(resized->height_, height_);
  Rgba8* out = resized->pixels_.get();
  for (const SampleAxis& row : rows) {
    for (const SampleAxis& column : columns) {
      Channels top = Mix(ToChannels(GetPixel(column.low, row.low)),
                         ToChannels(GetPixel(column.high, row.low)), column.weight);
      Channels bottom = Mix(ToChannels(GetPixel(column.low, row.high)),
                            ToChannels(GetPixel(column.high, row.high)), column.weight);
      *out++ = ToRgba8(Mix(top, bottom, row.weight));
    }
  }
  return resized;
}

// Every pixel takes the colour of c; the source gives only its alpha, scaled by c.a. A source
// alpha of 200 with c.a at 0.5 becomes 100.
TexturePtr Texture::Tinted(Color c) const {
  const auto channel = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f); };
  const float alpha = Clamp01(c.a);
  const std::span<const Rgba8> source = pixels();
  PixelBlock tinted = NewBlock(source.size());
  std::transform(source.begin(), source.end(), tinted.get(), [&](Rgba8 pixel) {
    return Rgba8{channel(c.r), channel(c.g), channel(c.b), channel(pixel.a / 255.0f * alpha)};
  });
  auto texture = std::make_shared<Texture>(width_, height_, std::move(tinted));
  texture->SetName(name_);
  return texture;
}

}  // namespace wd
