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

// How an item of type `Item` is worn on a figure of type `Figure` (BrideFigure,
// GroomFigure, CakeFigure): each part is an image part of the figure and the
// picture of the item that part shows (a part whose picture is absent is taken off,
// as a hairstyle without a back layer); `off` lists the parts that wearing it takes
// off (a tie takes off the bow tie). Looks are constants of a figure's outfit table,
// shared by every scene that dresses the figure (Outfit::Wear).
template <class Figure, class Item>
struct Look {
  struct Part {
    Ref<Image> Figure::*node;
    SpritePtr Item::*picture;
  };
  std::vector<Part> parts;
  std::vector<Ref<Image> Figure::*> off = {};
  WearEffect effect = WearEffect::kSparkle;
};

}  // namespace wd
