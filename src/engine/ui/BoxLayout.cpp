/*
 * Lines up the active children of a node along one axis and centres them across the other.
 * Layout() measures the children, resizes the box when fitContent is set, and only then reads its
 * rect, so the children are placed in the resized area.
 */
#include "platform/ui/BoxLayout.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

template <>
struct FieldTraits<Padding> {
  static constexpr const char* kKind = "padding";
  static void Read(const Json& j, Padding& out, FieldReader& r) {
    // Starts from the current padding, so an element that ReadFloats leaves unwritten keeps its
    // value.
    float v[4] = {out.left, out.right, out.top, out.bottom};
    detail::ReadFloats(j, v, 4, "padding [left, right, top, bottom]", r);
    out = {v[0], v[1], v[2], v[3]};
  }
  static void Remap(Padding&, const RefRemap&) {}
};

void BoxLayout::Bind(ClassBinder<BoxLayout>& b) {
  b.Field("axis", &BoxLayout::axis).Field("spacing", &BoxLayout::spacing).Field("padding", &BoxLayout::padding);
  b.Field("fitContent", &BoxLayout::fitContent);
  b.Op("Layout", &BoxLayout::Layout);
}

void BoxLayout::Layout() {
  Node& box = node();
  const bool row = axis == Axis::Horizontal;
  std::vector<Node*> items;
  float length = row ? padding.left + padding.right : padding.top + padding.bottom;
  for (const auto& child : box.children()) {
    if (!child->activeSelf()) continue;
    // The gap goes before each item but the first. Padding 10 and 10 with three children of 50 and
    // spacing 5 gives 20 + 150 + 10 = 180.
    if (!items.empty()) length += spacing;
    length += row ? child->size().x : child->size().y;
    items.push_back(child.get());
  }
  if (fitContent) {
    // Only the stretch of the anchors adds to sizeDelta; the pivot stays put.
    Vec2 sizeDelta = box.sizeDelta();
    if (row) sizeDelta.x += length - box.size().x;
    else sizeDelta.y += length - box.size().y;
    box.SetSizeDelta(sizeDelta);
  }
  const Rect area = box.localRect();
  const float crossCentre = row ? area.y + padding.bottom + (area.h - padding.bottom - padding.top) * 0.5f
                                : area.x + padding.left + (area.w - padding.left - padding.right) * 0.5f;
  // A row runs from the left edge rightwards; a column starts at the top, the high end of y, and
  // runs down.
  float cursor = row ? area.x + padding.left : area.y + area.h - padding.top;
  for (Node* item : items) {
    const Vec2 size = item->size();
    const Vec2 pivot = item->rect().pivot;
    Vec3 position = item->localPosition();
    if (row) {
      // The position is that of the pivot: at cursor 20, a 100 wide item with pivot 0.5 goes to x
      // = 70 and covers 20 to 120.
      position.x = cursor + pivot.x * size.x;
      position.y = crossCentre + (pivot.y - 0.5f) * size.y;
      cursor += size.x + spacing;
    } else {
      position.y = cursor - (1 - pivot.y) * size.y;
      position.x = crossCentre + (pivot.x - 0.5f) * size.x;
      cursor -= size.y + spacing;
    }
    item->SetLocalPosition(position);
  }
}

}  // namespace wd
