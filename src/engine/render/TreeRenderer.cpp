/*
 * Flattens node trees into a list of entries, each with its world transform, sort order and clip,
 * and sorts them by that order. Drawing walks the list forwards and hit tests walk it backwards,
 * so what is drawn last is hit first. Entries point at nodes without owning them, so they are
 * valid only while the tree stands.
 */
#include "engine/render/TreeRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "platform/core/Canvas.h"
#include "platform/render/Graphic.h"
#include "platform/physics/MeshCollider.h"
#include "platform/core/Node.h"
#include "platform/render/RectMask.h"
#include "platform/render/SortingOverride.h"

namespace wd {
namespace {

// The upright box around the transformed rectangle. Under rotation it is larger than the
// rectangle: a 2 x 2 square turned by 45 degrees gets a box about 2.83 wide, and a turned mask
// clips to that box.
Rect Bounds(const Affine2D& world, const Rect& r) {
  const Vec2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x + r.w, r.y}),
                           world.Apply({r.x, r.y + r.h}), world.Apply({r.x + r.w, r.y + r.h})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of zero, not a negative one: spans 0..2 and 5..6 give
  // x = 5 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walk {
  std::vector<TreeRenderer::Entry>& out;
  std::span<const Node* const> leaveOut = {};

  // Order and clip are passed by value, so a change made for one node reaches its descendants but
  // not its siblings.
  void Visit(Node& node, const Affine2D& parentWorld, Vec2 parentMin, Vec2 parentSize, int order, bool clipped,
             Rect clip) {
    // Leaving here skips the whole subtree, as does the leaveOut test below.
    if (!node.activeSelf()) return;
    if (std::find(leaveOut.begin(), leaveOut.end(), &node) != leaveOut.end()) return;
    const RectTransform& rt = node.rect();
    const Affine2D world = parentWorld * rt.LocalMatrix(parentMin, parentSize);
    if (const auto* sorting = node.GetComponent<SortingOverride>();
        sorting && sorting->enabled() && sorting->overrideSorting)
      order = sorting->sortingOrder;
    // Recorded before the node's own mask is read: a mask clips the descendants and not the node
    // it sits on.
    out.push_back({&node, world, order, clipped, clip});
    const Vec2 size = rt.Size(parentSize);
    const Rect local = rt.LocalRect(parentSize);
    if (const auto* mask = node.GetComponent<RectMask>(); mask && mask->enabled()) {
      const Rect bounds = Bounds(world, local);
      clip = clipped ? Intersect(clip, bounds) : bounds;
      clipped = true;
    }
    for (const auto& child : node.children()) Visit(*child, world, {local.x, local.y}, size, order, clipped, clip);
  }
};

void DrawEntries(const std::vector<TreeRenderer::Entry>& entries, DrawList& list) {
  for (const TreeRenderer::Entry& e : entries) {
    list.SetClip(e.clipped, e.clip);
    const Rect local = e.node->localRect();
    for (const auto& c : e.node->components())
      if (auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->enabled())
        graphic->Draw(list, e.world, local);
  }
  // Ends with clipping off, so that later additions to the list do not inherit the last entry's
  // clip.
  list.SetClip(false, {});
}

std::vector<TreeRenderer::Entry> Sorted(std::vector<TreeRenderer::Entry> entries) {
  // Has to be stable: entries of equal order must keep tree order, in which parents come before
  // their children.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TreeRenderer::Entry& a, const TreeRenderer::Entry& b) { return a.order < b.order; });
  return entries;
}

}  // namespace

std::vector<TreeRenderer::Entry> TreeRenderer::Order(const std::vector<std::unique_ptr<Node>>& roots) {
  std::vector<Entry> entries;
  entries.reserve(256);
  Walk walk{entries};
  for (const auto& root : roots) walk.Visit(*root, Affine2D{}, {0, 0}, Canvas::kSize, 0, false, {});
  return Sorted(std::move(entries));
}

void TreeRenderer::Draw(const std::vector<std::unique_ptr<Node>>& roots, DrawList& list) {
  DrawEntries(Order(roots), list);
}

void TreeRenderer::Draw(Node& root, std::span<const Node* const> leaveOut, DrawList& list) {
  std::vector<Entry> entries;
  // The root is laid out as if it sat directly on the canvas; transforms, sorting and masks of its
  // parents do not count.
  Walk{entries, leaveOut}.Visit(root, Affine2D{}, {0, 0}, Canvas::kSize, 0, false, {});
  DrawEntries(Sorted(std::move(entries)), list);
}

Node* TreeRenderer::HitNode(const std::vector<std::unique_ptr<Node>>& roots, Vec2 point) {
  const std::vector<Entry> entries = Order(roots);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->clipped && !it->clip.Contains(point)) continue;
    for (const auto& c : it->node->components())
      if (auto* graphic = dynamic_cast<const Graphic*>(c.get());
          graphic && graphic->enabled() && graphic->raycastTarget && graphic->Hit(point))
        return it->node;
  }
  return nullptr;
}

// Tests the collider's node at the point; the clips of rect masks play no part here.
MeshCollider* TreeRenderer::HitCollider(const std::vector<std::unique_ptr<Node>>& roots, Vec2 point) {
  const std::vector<Entry> entries = Order(roots);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    auto* collider = it->node->GetComponent<MeshCollider>();
    if (collider && collider->enabled() && it->node->ContainsWorldPoint(point)) return collider;
  }
  return nullptr;
}

}  // namespace wd
