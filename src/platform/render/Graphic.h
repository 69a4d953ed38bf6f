#pragma once
#include "platform/core/Affine2D.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wd {

class DrawList;
template <class C>
class ClassBinder;

// Where a node's rectangle lands on the canvas.
struct WorldQuad {
  Vec2 center;
  Vec2 size;        // always positive; mirroring goes to the flip flags
  float rotation = 0;  // degrees, counter-clockwise
  bool flipX = false;
  bool flipY = false;

  static WorldQuad Of(const Affine2D& world, const Rect& local);
};

// Base of the components that draw a node (image, raw image, text, particles).
// A graphic with raycastTarget on takes pointer hits on its node's rectangle,
// even when fully transparent.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  static void Bind(ClassBinder<Graphic>& b);

  // Draws into `list`; `world` is the node's world matrix and `local` its rectangle.
  virtual void Draw(DrawList& list, const Affine2D& world, const Rect& local) const = 0;
  // Whether a pointer at world point `point` hits this graphic (default: inside the rectangle).
  virtual bool Hit(Vec2 point) const;

  void SetColor(Color c) { color = c; }
  void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace wd
