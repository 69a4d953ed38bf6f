#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TestComponents.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerRouter.h"
#include "platform/render/Sprite.h"

namespace wd::test {

// A world with a full-canvas root "Canvas" and the engine's components registered.
class WidgetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    canvas = AddRoot(world, "Canvas");
    canvas->rect().anchorMin = {0, 0};
    canvas->rect().anchorMax = {1, 1};
    canvas->SetSizeDelta({0, 0});
  }
  // A centre-anchored node at `pos` from the parent's centre.
  Node* Make(const std::string& name, Node* parent, Vec2 pos, Vec2 size) {
    Node* n = Node::Create(name, parent);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    return n;
  }
  std::vector<DrawCommand> Draw() {
    DrawList list;
    world.Draw(list);
    return list.commands();
  }
  void Press(Vec2 p) { world.pointer().QueueDown(p); Step(world); }
  void Move(Vec2 p) { world.pointer().QueueMove(p); Step(world); }
  void Release(Vec2 p) { world.pointer().QueueUp(p); Step(world); }

  World world;
  Node* canvas = nullptr;
};

// A sprite cut at `rect` out of a 256 x 256 atlas.
inline SpritePtr AtlasSprite(IntRect rect) {
  static const TexturePtr atlas = std::make_shared<Texture>(256, 256);
  return std::make_shared<Sprite>(Sprite{atlas, rect, {0.5f, 0.5f}, "part"});
}

}  // namespace wd::test
