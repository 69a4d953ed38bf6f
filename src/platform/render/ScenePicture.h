#pragma once
#include <span>

#include "platform/render/Texture.h"

namespace wd {

class Node;

// A picture of what a scene shows, drawn off screen at the canvas's size (one pixel
// a canvas unit): the active tree of the root `root` as the next frame would draw
// it, without the subtrees of `leaveOut` (its buttons, pop-ups, overlays). Other
// roots (adverts, the parental gate) are not in it.
class ScenePicture {
 public:
  // Null (logged) when the front end draws no pictures, or the drawing failed.
  static TexturePtr Take(Node& root, std::span<const Node* const> leaveOut);
};

}  // namespace wd
