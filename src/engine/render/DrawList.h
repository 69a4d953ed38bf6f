#pragma once
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/render/Font.h"
#include "platform/core/Math.h"

namespace wd {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// One thing to draw, in canvas units (x right, y up). A quad is a texture's source
// rectangle (or a plain colour when texture is null) drawn into a rectangle of
// `size` centred at `center`, rotated counter-clockwise by `rotation` degrees.
struct DrawCommand {
  enum class Kind { Quad, Text };
  Kind kind = Kind::Quad;
  TexturePtr texture;
  IntRect source;
  Vec2 center;
  Vec2 size;
  float rotation = 0;
  bool flipX = false;
  bool flipY = false;
  Color color;
  bool clipped = false;
  Rect clip;
  // Text
  FontPtr font;
  int fontSize = 32;
  std::string text;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// The commands of one frame in draw order (later ones on top).
class DrawList {
 public:
  void Clear() { commands_.clear(); }
  DrawCommand& Add() { return commands_.emplace_back(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Clip of the node being drawn; the tree renderer sets it before each node.
  void SetClip(bool clipped, Rect clip) {
    clipped_ = clipped;
    clip_ = clip;
  }
  DrawCommand& AddQuad(const TexturePtr& texture, IntRect source, Vec2 center, Vec2 size, float rotation,
                       Color color) {
    DrawCommand& c = Add();
    c.texture = texture;
    c.source = source;
    c.center = center;
    c.size = size;
    c.rotation = rotation;
    c.color = color;
    c.clipped = clipped_;
    c.clip = clip_;
    return c;
  }
  DrawCommand& AddText(const FontPtr& font, int fontSize, const std::string& text, Vec2 center, Vec2 size,
                       float rotation, Color color) {
    DrawCommand& c = Add();
    c.kind = DrawCommand::Kind::Text;
    c.font = font;
    c.fontSize = fontSize;
    c.text = text;
    c.center = center;
    c.size = size;
    c.rotation = rotation;
    c.color = color;
    c.clipped = clipped_;
    c.clip = clip_;
    return c;
  }

 private:
  std::vector<DrawCommand> commands_;
  bool clipped_ = false;
  Rect clip_;
};

}  // namespace wd
