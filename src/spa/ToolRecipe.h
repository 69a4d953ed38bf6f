#pragma once
#include <string_view>

#include "spa/ToolType.h"
#include "spa/TreatedFace.h"

namespace wd {

class Node;
class Tool;
class ToolCollider;

// The steps a tool type has beyond its recipe row, kept in the file of the piece they
// belong to (the cucumber slices, the bandage, the tweezers' collider).
struct ToolHook {
  // Picks up the piece the finger carries instead of the body; null: the body.
  Node* (*carry)(Tool& tool) = nullptr;
  // Runs at the drop, after the row's drop steps.
  void (*dropped)(Tool& tool) = nullptr;
  // The carried piece's anchored position is kept to put it back at the drop.
  bool keepsStart = false;
};

// What a tool's contact piece (ToolCollider) does: to a node it touches whose parent is
// named `targets`, and when any contact ends.
struct ToolContact {
  std::string_view targets;
  void (*touched)(ToolCollider& collider, Node& target) = nullptr;
  void (*left)(ToolCollider& collider) = nullptr;
};

// How a tool paints on its targets while it is held.
enum class BrushKind { None, Pattern, Tanning };

// What one tool type does when it is picked up, while it is carried and when it is
// dropped. Tool reads the row of its type; a new tool type is one row (and, for steps
// no row can say, a hook).
//
//   pick-up  only `collider` can be hit (with `colliderWithTargetsOnly`, only when the
//            tool has a target to paint); the cucumbers come off the eyes; `heldSound`
//            starts; every target gets the brush, painting at the tool's paintPoint when
//            `paintsAtPoint`, else at the pointer; the eyes close; the body (or the
//            hook's piece) is carried; the carried look shows; the effect plays;
//            `turned` turns by `turn` degrees
//   carried  the carried node at `dragScale`; the body drawn at `heldOrder`
//   drop     the targets stop painting at a point; sounds and effect stop, `dropSound`
//            plays; the carried look hides; `turned` turns back; the hook's drop
//   contact  what its contact piece does to what it touches (`contact`)
struct ToolRecipe {
  ToolType type;
  Surface collider = Surface::None;
  bool colliderWithTargetsOnly = false;
  BrushKind brush = BrushKind::None;
  int brushSize = 0;  // texture pixels
  bool paintsAtPoint = false;
  std::string_view heldSound = {};
  std::string_view dropSound = {};
  bool particles = false;
  bool closesEyes = false;
  bool hidesCucumbers = false;
  bool showsCarried = false;
  float turn = 0;
  float dragScale = 1;
  int heldOrder = 3;  // above every tool at rest (1) and the face mask's lock (2)
  const ToolHook* hook = nullptr;
  const ToolContact* contact = nullptr;

  // The row of `type`; null for a number that is no ToolType (scene data may hold one).
  static const ToolRecipe* Find(ToolType type);
};

}  // namespace wd
