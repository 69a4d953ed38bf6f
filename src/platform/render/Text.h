#pragma once
#include <span>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/render/Graphic.h"

namespace wd {

template <class C>
class ClassBinder;

// A text label drawn inside its node's rectangle with a TrueType font of the asset
// folder (default: the UI font; null: the front end's built-in font). `fontSize` is
// in canvas units at scale 1 and grows with the node's scale. Wrapped text breaks
// lines at the rectangle's width. Texts take no pointer hits unless `raycast` is set.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };
  static constexpr const char* kDefaultFont = "fonts/Comfortaa-Bold.ttf";
  static constexpr Color kDefaultColor{0x6E / 255.0f, 0x4B / 255.0f, 0x8B / 255.0f, 1};  // plum

  std::string text;
  FontPtr font;
  int fontSize = 36;
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;

  Text();
  static void Bind(ClassBinder<Text>& b);

  void SetText(std::string value) { text = std::move(value); }
  void Draw(DrawList& list, const Affine2D& world, const Rect& local) const override;
};

inline auto EnumNames(Text::Align) {
  static constexpr const char* names[] = {"left", "center", "right"};
  return std::span<const char* const>(names);
}
inline auto EnumNames(Text::VAlign) {
  static constexpr const char* names[] = {"top", "middle", "bottom"};
  return std::span<const char* const>(names);
}

}  // namespace wd
