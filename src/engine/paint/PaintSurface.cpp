/*
 * Lets the user paint on a private copy of a picture, which a RawImage on the same node shows.
 * Each Update turns the pointer or the ray source into a point on the picture, StrokeThrough
 * spaces stamps along the way there, and StampAt translates the brush settings into ink and limits
 * for BrushStamp. The picture handed in stays in original_, where lock areas are grown and
 * painted() finds its comparison. A stroke lasts until EndStroke, and soft brushes share one
 * coverage record for its whole length.
 */
#include "platform/paint/PaintSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/paint/BrushStamp.h"
#include "engine/paint/LockArea.h"
#include "engine/paint/StrokeCoverage.h"
#include "engine/paint/StrokePath.h"
#include "platform/storage/DataFolder.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/core/Node.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

// Larger than any texture side the game paints; keeps a wild brush size from
// making a footprint that cannot be held in memory.
constexpr int kMaxBrushSide = 4096;

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.0f + 0.5f); }

Rgba8 ToRgba8(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// `source` stretched over a width x height grid, nearest pixel, as masks are read.
std::vector<Rgba8> Stretched(const Texture& source, int width, int height) {
  std::vector<Rgba8> out(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The same rounding down as BrushStamp uses for masks, so a lock area grown on the stretched
    // mask lines up with the pixels that mask lets through. The 64-bit product cannot overflow.
    const int sy = static_cast<int>(static_cast<long long>(y) * source.height() / height);
    for (int x = 0; x < width; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * source.width() / width);
      out[static_cast<std::size_t>(y) * width + x] = source.GetPixel(sx, sy);
    }
  }
  return out;
}

}  // namespace

void VectorBrush::Bind(FieldBinder<VectorBrush>& b) {
  b.Field("shape", &VectorBrush::shape).Field("width", &VectorBrush::width).Field("height", &VectorBrush::height);
  b.Field("color", &VectorBrush::color).Field("pattern", &VectorBrush::pattern);
  b.Field("additive", &VectorBrush::additive).Field("paintOverBlack", &VectorBrush::paintOverBlack);
  b.Field("keepInsideLockArea", &VectorBrush::keepInsideLockArea)
      .Field("useBrushAlpha", &VectorBrush::useBrushAlpha);
}

void PaintSurface::Bind(ClassBinder<PaintSurface>& b) {
  b.Field("picture", &PaintSurface::picture).Field("drawingEnabled", &PaintSurface::drawingEnabled);
  b.Field("brush", &PaintSurface::brush).Field("brushMode", &PaintSurface::brushMode);
  b.Field("drawMode", &PaintSurface::drawMode).Field("mask", &PaintSurface::mask);
  b.Field("lockAreaSource", &PaintSurface::lockAreaSource).Field("raySource", &PaintSurface::raySource);
  b.Field("useRaySource", &PaintSurface::useRaySource);
  b.Op("SetTexture", &PaintSurface::SetTexture).Op("SetDrawing", &PaintSurface::SetDrawing);
  b.Op("SetMask", &PaintSurface::SetMask).Op("SetRaySource", &PaintSurface::SetRaySource);
  b.Op("SetUseRaySource", &PaintSurface::SetUseRaySource).Op("ClearLockArea", &PaintSurface::ClearLockArea);
  b.Op("SaveToDataFolder", &PaintSurface::SaveToDataFolder);
}

// These three exist from the start, so the other methods use them without a null test. lock_ stays
// null until a lock area is made.
PaintSurface::PaintSurface()
    : stamp_(std::make_unique<BrushStamp>()),
      coverage_(std::make_unique<StrokeCoverage>()),
      stroke_(std::make_unique<StrokePath>()) {}

// The copy gets its own painted texture and lock area, so painting one surface leaves the other
// alone. original_ is shared, as it is only read here. The stamp, coverage and stroke start fresh:
// a stroke under way does not carry over.
PaintSurface::PaintSurface(const PaintSurface& other)
    : Component(other),
      picture(other.picture),
      drawingEnabled(other.drawingEnabled),
      brush(other.brush),
      brushMode(other.brushMode),
      drawMode(other.drawMode),
      mask(other.mask),
      lockAreaSource(other.lockAreaSource),
      raySource(other.raySource),
      useRaySource(other.useRaySource),
      texture_(other.texture_ ? other.texture_->Clone() : nullptr),
      original_(other.original_),
      stamp_(std::make_unique<BrushStamp>()),
      coverage_(std::make_unique<StrokeCoverage>()),
      lock_(other.lock_ ? std::make_unique<LockArea>(*other.lock_) : nullptr),
      stroke_(std::make_unique<StrokePath>()) {}

// Defined here, where the types held by unique_ptr are complete, as deleting them requires.
PaintSurface::~PaintSurface() = default;

void PaintSurface::Awake() {
  // A texture is already there after copying or an earlier SetTexture; cloning `picture` again
  // would throw away its paint.
  if (texture_)
    ShowCopy();
  else if (picture)
    SetTexture(picture);
}

void PaintSurface::OnDisable() { EndStroke(); }

void PaintSurface::SetTexture(TexturePtr handed) {
  // The stroke and the lock area belong to the old picture, so both go before it is replaced, even
  // when the new one is null.
  EndStroke();
  ClearLockArea();
  original_ = std::move(handed);
  texture_ = original_ ? original_->Clone() : nullptr;
  if (!texture_) {
    Log::Error("PaintSurface on '" + node().Path() + "': no picture to paint on; nothing will be painted");
    return;
  }
  ShowCopy();
}

// RawImage gets the very texture that StampAt paints, so this is needed when texture_ is replaced,
// not after each stamp.
void PaintSurface::ShowCopy() {
  if (auto* raw = GetComponent<RawImage>())
    raw->SetTexture(texture_);
  else
    Log::Error("PaintSurface on '" + node().Path() + "' has no RawImage to show the painted picture");
}

// Compares every pixel until one differs, so the cost grows with the picture. Stamps that left the
// colours as they were do not count as paint.
bool PaintSurface::painted() const {
  if (!texture_ || !original_) return false;
  const auto copy = texture_->pixels(), handed = original_->pixels();
  return !std::equal(copy.begin(), copy.end(), handed.begin(), handed.end());
}

void PaintSurface::SetDrawing(bool on) {
  drawingEnabled = on;
  // Ends the stroke at once instead of at the next Update. Only Update checks drawingEnabled;
  // StampAt and StrokeTo paint regardless.
  if (!on) EndStroke();
}

void PaintSurface::CreateLockAreaFromPixel(int x, int y) {
  // The old area goes first, so after a failure there is none, and a brush with keepInsideLockArea
  // then paints nothing.
  ClearLockArea();
  const std::string where = "PaintSurface on '" + node().Path() + "': ";
  if (!texture_) {
    Log::Error(where + "no picture to grow a lock area on");
    return;
  }
  const int width = texture_->width(), height = texture_->height();
  if (x < 0 || y < 0 || x >= width || y >= height) {
    Log::Error(where + "lock area seed (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
               std::to_string(width) + " x " + std::to_string(height) + " picture");
    return;
  }
  // Declared out here because `pixels` may point into it until Flood has returned.
  std::vector<Rgba8> stretched;
  // Grown on the picture as handed in, so paint already put down does not change the region's
  // shape.
  std::span<const Rgba8> pixels = original_->pixels();
  if (lockAreaSource == LockAreaSource::Mask) {
    if (!mask) {
      Log::Error(where + "the lock area follows the mask, but there is no mask");
      return;
    }
    if (mask->width() == width && mask->height() == height) {
      pixels = mask->pixels();
    } else {
      // Flood needs exactly width * height pixels, and BrushStamp paints nothing with a lock area
      // of another size than the target.
      stretched = Stretched(*mask, width, height);
      pixels = stretched;
    }
  }
  lock_ = std::make_unique<LockArea>(LockArea::Flood(pixels, width, height, x, y));
}

void PaintSurface::ClearLockArea() { lock_.reset(); }

bool PaintSurface::hasLockArea() const { return lock_ != nullptr; }

// Either setting is enough to select the pattern; drawMode also decides in StampAt where the
// pattern is anchored.
bool PaintSurface::PaintsPattern() const {
  return brushMode == BrushMode::Pattern || drawMode == DrawMode::Pattern;
}

bool PaintSurface::PaintsSoftly() const { return !PaintsPattern() && brush.useBrushAlpha && !brush.additive; }

void PaintSurface::StampAt(int x, int y) {
  if (!texture_) return;
  const int width = std::clamp(brush.width, 0, kMaxBrushSide), height = std::clamp(brush.height, 0, kMaxBrushSide);
  // Only a brush that is too large is reported, such as 5000 x 20, painted as 4096 x 20. A side of
  // 0 or less paints nothing, without a message.
  if ((width != brush.width || height != brush.height) && brush.width > 0 && brush.height > 0) {
    Log::Error("PaintSurface on '" + node().Path() + "': brush " + std::to_string(brush.width) + " x " +
               std::to_string(brush.height) + " is larger than " + std::to_string(kMaxBrushSide) +
               " a side; painting with " + std::to_string(width) + " x " + std::to_string(height));
    // Stored back so that the following stamps do not log the same error again.
    brush.width = width;
    brush.height = height;
  }
  StampInk ink;
  if (PaintsPattern()) {
    if (!brush.pattern) return;
    ink.pattern = brush.pattern.get();
    // Here the pattern starts at the box's top-left corner and travels with the brush. In the
    // other mode the origin stays (0, 0), so stamps uncover one tiling fixed to the picture.
    if (drawMode == DrawMode::Default) {
      ink.patternOriginX = x - width / 2;
      ink.patternOriginY = y - height / 2;
    }
  } else {
    ink.color = ToRgba8(brush.color);
  }
  if (PaintsSoftly()) {
    // A stamp outside a stroke is a stroke of its own.
    if (!stroke_->active() || !coverage_->Fits(texture_->width(), texture_->height()))
      coverage_->Begin(texture_->width(), texture_->height());
    ink.stroke = coverage_.get();
  }
  ink.additive = brush.additive;
  ink.useAlpha = brush.useBrushAlpha;
  StampLimits limits;
  limits.mask = mask.get();
  limits.keepBlack = !brush.paintOverBlack;
  if (brush.keepInsideLockArea) {
    // A brush bound to a lock area paints nothing without one, rather than everywhere.
    if (!lock_) return;
    limits.lock = lock_.get();
  }
  const IntRect changed = stamp_->Paint(*texture_, x, y, width, height, ink, limits);
  if (!changed.Empty()) texture_->MarkDirty(changed);
}

void PaintSurface::StrokeTo(int x, int y) {
  // The half pixel aims at the pixel's centre; the floor in StrokeThrough brings 7.5 back to 7.
  StrokeThrough({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void PaintSurface::EndStroke() { stroke_->End(); }

void PaintSurface::StrokeThrough(Vec2 point) {
  // Has to come before MoveTo, while active() still tells that a new stroke is starting. Later
  // points keep the record, so the whole stroke shares it.
  if (!stroke_->active() && PaintsSoftly() && texture_) coverage_->Begin(texture_->width(), texture_->height());
  // A quarter of the shorter side: a 40 x 20 brush is stamped every 5 pixels.
  const float spacing = static_cast<float>(std::min(brush.width, brush.height)) / 4.0f;
  // floor, not a bare cast, keeps points just off the left or top edge outside: -0.5 becomes -1,
  // not 0.
  for (Vec2 p : stroke_->MoveTo(point, spacing))
    StampAt(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

void PaintSurface::Update() {
  Vec2 point, texel;
  // The order matters: TexelAt uses texture_ without testing it. Any failed condition ends the
  // stroke, so a pointer that leaves the picture and returns starts a new one instead of drawing a
  // line across.
  if (drawingEnabled && texture_ && HitPoint(point) && TexelAt(point, texel))
    StrokeThrough(texel);
  else
    EndStroke();
}

bool PaintSurface::HitPoint(Vec2& point) const {
  // A ray source replaces the pointer entirely: it paints with no button down, and if the node is
  // missing there is no fallback to the pointer.
  if (useRaySource) {
    const Node* source = raySource.get();
    if (!source) return false;
    point = source->position().xy();
    return true;
  }
  if (!Input::pointerDown()) return false;
  point = Input::pointerPosition();
  return true;
}

// Where a screen point lands on the picture, in continuous pixel coordinates, when
// the ray at that point hits this surface first.
bool PaintSurface::TexelAt(Vec2 screenPoint, Vec2& texel) const {
  const auto* collider = GetComponent<MeshCollider>();
  // The cheap tests first: the ray orders the whole tree.
  if (!collider || !collider->enabled() || !node().ContainsWorldPoint(screenPoint)) return false;
  if (MeshCollider::Raycast(screenPoint) != collider) return false;
  Vec2 uv = collider->LocalUV(screenPoint);
  if (const auto* raw = GetComponent<RawImage>())
    uv = {raw->uvRect.x + uv.x * raw->uvRect.w, raw->uvRect.y + uv.y * raw->uvRect.h};
  // v runs upwards and pixel rows downwards, hence the flip: v = 0.25 on a picture 100 high is row
  // 75.
  texel = {uv.x * static_cast<float>(texture_->width()), (1.0f - uv.y) * static_cast<float>(texture_->height())};
  return true;
}

void PaintSurface::SaveToDataFolder(const std::string& name) {
  const std::string where = "PaintSurface on '" + node().Path() + "': ";
  if (!texture_) {
    Log::Error(where + "no painted picture to save as '" + name + "'");
    return;
  }
  const std::vector<std::uint8_t> png = Png::Encode(*texture_);
  // An empty encoding counts as a failure and is never written under the name.
  if (png.empty() || !DataFolder::WriteAll(name, png))
    Log::Error(where + "the picture could not be saved as '" + name + "'");
}

}  // namespace wd
