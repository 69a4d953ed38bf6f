#pragma once
#include <span>

#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// Inner margins of a layout; scene data writes [left, right, top, bottom].
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Lays out the active children of its node in a row (left to right) or a column (top
// to bottom), `spacing` apart inside `padding`, each at its own size and centred
// across the row. With fitContent, the node's length along the axis is set to fit the
// children (item lists grow and shrink as items come and go). Runs every frame;
// Layout() applies it at once (after adding or removing children in code).
class BoxLayout : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis = Axis::Horizontal;
  float spacing = 0;
  Padding padding;
  bool fitContent = false;

  static void Bind(ClassBinder<BoxLayout>& b);

  void Layout();
  // Laid out as soon as it is active (so the first frame after a load is right) and every frame.
  void OnEnable() override { Layout(); }
  void Update() override { Layout(); }
};

inline auto EnumNames(BoxLayout::Axis) {
  static constexpr const char* names[] = {"horizontal", "vertical"};
  return std::span<const char* const>(names);
}

}  // namespace wd
