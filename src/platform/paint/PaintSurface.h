#pragma once
#include <memory>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Texture.h"

namespace wd {

template <class C>
class ClassBinder;
template <class S>
class FieldBinder;
class Node;
class BrushStamp;
class LockArea;
class StrokeCoverage;
class StrokePath;

enum class BrushShape { Circle };
inline auto EnumNames(BrushShape) {
  static constexpr const char* names[] = {"circle"};
  return std::span<const char* const>(names);
}

// The brush a painting surface paints with. Sizes are texture pixels.
struct VectorBrush {
  BrushShape shape = BrushShape::Circle;  // an ellipse filling width x height
  int width = 0;
  int height = 0;
  Color color = Color::Clear();  // the colour brush's ink (rounded to 8 bits a channel)
  TexturePtr pattern;            // the pattern brush's ink
  bool additive = false;
  bool paintOverBlack = true;
  bool keepInsideLockArea = false;
  bool useBrushAlpha = false;

  static void Bind(FieldBinder<VectorBrush>& b);
};

// Colour: paint the brush colour. Pattern: paint the brush pattern.
enum class BrushMode { Color, Pattern };
inline auto EnumNames(BrushMode) {
  static constexpr const char* names[] = {"color", "pattern"};
  return std::span<const char* const>(names);
}
// Pattern: the pattern is laid over the surface's pixel grid. Default: the pattern
// brush stamps the pattern from its own box. See PaintSurface, "Ink".
enum class DrawMode { Default, Pattern };
inline auto EnumNames(DrawMode) {
  static constexpr const char* names[] = {"default", "pattern"};
  return std::span<const char* const>(names);
}
// The picture a lock area is grown on.
enum class LockAreaSource { Picture, Mask };
inline auto EnumNames(LockAreaSource) {
  static constexpr const char* names[] = {"picture", "mask"};
  return std::span<const char* const>(names);
}

// A painting surface: a node with a RawImage, a MeshCollider and this component.
//
// The picture. SetTexture(picture) makes an RGBA8 copy of the same size, shows the
// copy in the node's RawImage and paints into it from then on; the handed texture
// is never changed. texture() is the copy, the thing to save. Each stamp marks
// only its own box dirty, so the renderer uploads just that part.
//
// Where it paints. In Update, while drawingEnabled is on: at the pointer while it
// is held down, or, with useRaySource on, every frame at the screen point (the
// pivot's canvas position) of raySource, pointer or not. A point paints only when
// this node's MeshCollider is enabled and is the topmost enabled collider under it
// (MeshCollider::Raycast), so overlapping surfaces block each other. The point maps
// through the node's rectangle (and the RawImage's uvRect) to a texture pixel,
// (0, 0) the top-left. Consecutive hits are joined by stamps a quarter of the
// brush's smaller side apart; the stroke restarts after the pointer lifts, the ray
// misses, or drawing goes off.
//
// Ink, per pixel under the brush's footprint (the pixels whose centre lies in the
// ellipse filling the brush's width x height box), with s the ink pixel and d the
// surface pixel:
//   - The pattern is painted when brushMode or drawMode is Pattern, the colour
//     when both are Color/Default. So a brush that asks for a pattern in either way
//     never paints its (often transparent) colour instead. Without a pattern, or
//     with an empty one, such a brush paints nothing.
//   - Pattern pixel: with drawMode Pattern, the pattern's pixel at the surface
//     pixel's own coordinates, tiling (a pattern of the surface's size reveals
//     itself where the brush passes; a transparent one erases); with drawMode
//     Default, the pattern tiles from the top-left corner of each stamp's box.
//   - replace: d = s (alpha included).
//   - brush.useBrushAlpha: s over d in straight alpha, rounded to nearest:
//     a' = sa + da (1 - sa), c' = (sc sa + dc da (1 - sa)) / a'. A colour brush so
//     (not additive) is soft and counts once a stroke: it covers a pixel fully out
//     to half its radius, fading smoothly to nothing at its edge, and the pixel
//     becomes the colour at the highest coverage the stroke gave it over the pixel
//     as it was before the stroke. So one stroke raises a pixel at most to the
//     brush's alpha, however often its stamps and passes cross it, and an even coat
//     needs only that the stroke passed once; the next stroke lays its coat on top.
//   - brush.additive: d = min(255, d + s) per channel, alpha included; with
//     useBrushAlpha too, s's colour is first multiplied by its own alpha.
// Which pixels may change:
//   - mask set: not where the mask's alpha is 0 (the mask is stretched over the
//     surface, nearest pixel).
//   - brush.keepInsideLockArea: only pixels inside the lock area; none while there
//     is no lock area.
//   - brush.paintOverBlack off: not pixels that are black in the current picture
//     (alpha above 0, red, green and blue each at most 24): outlines stay.
//
// Lock area. CreateLockAreaFromPixel(x, y) grows the 4-connected region of pixels
// of similar colour (each channel within 48 of the seed's, or both transparent)
// around surface pixel (x, y), on the picture as it was handed over (paint laid
// down since does not move the borders) or on the mask, by lockAreaSource. A new
// picture clears it.
//
// Nothing is painted, and nothing fails, with drawing off, without a picture, with
// a brush of size zero, with a pattern of size zero, or when raySource is gone. A
// brush side above 4096 is logged and clamped to that.
class PaintSurface : public Component {
 public:
  TexturePtr picture;  // scene data: handed to SetTexture when the component wakes
  bool drawingEnabled = false;
  VectorBrush brush;
  BrushMode brushMode = BrushMode::Color;
  DrawMode drawMode = DrawMode::Default;
  TexturePtr mask;
  LockAreaSource lockAreaSource = LockAreaSource::Picture;
  Ref<Node> raySource;
  bool useRaySource = false;

  PaintSurface();
  // A copy paints into its own copy of the painted picture.
  PaintSurface(const PaintSurface& other);
  ~PaintSurface() override;

  static void Bind(ClassBinder<PaintSurface>& b);

  // Takes `picture` as the picture to paint on (see above). Null is logged and
  // leaves the surface without a picture.
  void SetTexture(TexturePtr picture);
  // The painted copy; null before SetTexture.
  const TexturePtr& texture() const { return texture_; }
  // Whether any pixel of the painted copy differs from the picture it was handed
  // (false before SetTexture).
  bool painted() const;

  void SetDrawing(bool on);
  void SetMask(TexturePtr m) { mask = std::move(m); }
  void SetRaySource(Node* source) { raySource = source; }
  void SetUseRaySource(bool on) { useRaySource = on; }

  // Grows the lock area from surface pixel (x, y); a pixel outside the picture, or
  // a missing picture or mask, is logged and leaves no lock area.
  void CreateLockAreaFromPixel(int x, int y);
  void ClearLockArea();
  bool hasLockArea() const;

  // One stamp of the brush centred on surface pixel (x, y), as a hit there paints.
  void StampAt(int x, int y);
  // Continues the current stroke to pixel (x, y), or starts one there.
  void StrokeTo(int x, int y);
  void EndStroke();

  // Writes the painted picture as a PNG file into the data folder ("/PaintDemo.png").
  void SaveToDataFolder(const std::string& name);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StrokeThrough(Vec2 point);
  bool PaintsPattern() const;
  bool PaintsSoftly() const;
  bool HitPoint(Vec2& point) const;
  bool TexelAt(Vec2 screenPoint, Vec2& texel) const;
  void ShowCopy();

  TexturePtr texture_;
  TexturePtr original_;  // the handed picture, for lock areas
  std::unique_ptr<BrushStamp> stamp_;
  std::unique_ptr<StrokeCoverage> coverage_;  // what the current stroke of a soft brush has laid
  std::unique_ptr<LockArea> lock_;
  std::unique_ptr<StrokePath> stroke_;
};

}  // namespace wd
