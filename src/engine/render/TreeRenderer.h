#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Math.h"

namespace wd {

class Node;
class DrawList;
class Graphic;
class MeshCollider;

// Orders the active tree for drawing and for pointer hits: tree order, then a
// stable sort by the sort order of each node's nearest sorting override, with
// the clip of the enclosing rect masks.
class TreeRenderer {
 public:
  struct Entry {
    Node* node;
    Affine2D world;
    int order;
    bool clipped;
    Rect clip;
  };

  static std::vector<Entry> Order(const std::vector<std::unique_ptr<Node>>& roots);
  static void Draw(const std::vector<std::unique_ptr<Node>>& roots, DrawList& list);
  // What the root `root` alone shows, without the subtrees of `leaveOut`.
  static void Draw(Node& root, std::span<const Node* const> leaveOut, DrawList& list);
  // The topmost node whose raycast-target graphic is hit at `point`, or null.
  static Node* HitNode(const std::vector<std::unique_ptr<Node>>& roots, Vec2 point);
  // The topmost enabled mesh collider under `point`, or null.
  static MeshCollider* HitCollider(const std::vector<std::unique_ptr<Node>>& roots, Vec2 point);
};

}  // namespace wd
