#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace wd {

class Image;

// What wearing an item with its effect does beyond the wardrobe's cheer: the
// sparkle (SparkleEffect) on every node shown, only the "change" bounce on every
// node shown, or nothing.
enum class WearEffect { kSparkle, kBounce, kCheerOnly };

// How an item of type `Item` is worn on the figure of the controller `Owner`: each
// part is an image node of the controller and the picture of the item that node
// shows (a node whose picture is absent is taken off, as a hairstyle without a back
// layer); `off` lists the nodes that wearing it takes off (a tie takes off the bow
// tie). Looks are constants of the controller, shared by its table and its change
// operations (Wardrobe::Wear).
template <class Owner, class Item>
struct Look {
  struct Part {
    Ref<Image> Owner::*node;
    SpritePtr Item::*picture;
  };
  std::vector<Part> parts;
  std::vector<Ref<Image> Owner::*> off = {};
  WearEffect effect = WearEffect::kSparkle;
};

}  // namespace wd
