/*
 * Draws a string as one text command over the node's rectangle. Position, rotation and flips come
 * from the world matrix, while its scale goes into a whole-number font size, so the text is
 * requested at its final size.
 */
#include "platform/render/Text.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

TextAlign ToDrawAlign(Text::Align align) {
  switch (align) {
    case Text::Align::Left: return TextAlign::Left;
    case Text::Align::Right: return TextAlign::Right;
    case Text::Align::Center: break;
  }
  // Reached by Center, and by a value outside the enum.
  return TextAlign::Center;
}

TextVAlign ToDrawVAlign(Text::VAlign valign) {
  switch (valign) {
    case Text::VAlign::Top: return TextVAlign::Top;
    case Text::VAlign::Bottom: return TextVAlign::Bottom;
    case Text::VAlign::Middle: break;
  }
  return TextVAlign::Middle;
}

}  // namespace

Text::Text() : font(Assets::LoadFont(kDefaultFont)) {
  color = kDefaultColor;
  // Text lets pointer hits through by default, so TreeRenderer::HitNode can find the graphic
  // behind a label.
  raycastTarget = false;
}

void Text::Bind(ClassBinder<Text>& b) {
  b.Field("text", &Text::text).Field("font", &Text::font).Field("size", &Text::fontSize);
  b.Field("align", &Text::align).Field("valign", &Text::valign).Field("wrap", &Text::wrap);
  b.Op("SetText", &Text::SetText);
}

void Text::Draw(DrawList& list, const Affine2D& world, const Rect& local) const {
  if (text.empty()) return;
  const WorldQuad quad = WorldQuad::Of(world, local);
  const float scale = Vec2{world.c, world.d}.Length();  // the length of the node's y axis on the canvas
  // Only the y axis counts: font size 20 with a y scale of 1.5 gives 30, whatever the x scale is.
  const int size = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  if (size < 1) return;  // scaled to nothing (a pop-up growing from zero)
  DrawCommand& command = list.AddText(font, size, text, quad.center, quad.size, quad.rotation, color);
  command.flipX = quad.flipX;
  command.flipY = quad.flipY;
  command.align = ToDrawAlign(align);
  command.valign = ToDrawVAlign(valign);
  command.wrap = wrap;
}

}  // namespace wd
