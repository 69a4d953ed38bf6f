#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "common/Look.h"
#include "platform/render/Image.h"

namespace wd {

// Puts looks on a figure and takes them off: the one way every scene dresses a
// figure, the dressing scenes with their effects and the ceremony without.
class Outfit {
 public:
  // What wearing adds: with `on`, the `cheer` sound first (none when empty) and the
  // look's effect on every part shown afterwards.
  struct Effects {
    bool on = false;
    std::string_view cheer;
  };

  // Shows `item` on `figure` as `look` says: the look's `off` parts go, each part
  // is shown with its picture, then a part without a picture goes.
  template <class Figure, class Item>
  static void Wear(Figure& figure, const Look<Figure, Item>& look, const Item& item, Effects effects);
  // Takes off every part of `look`.
  template <class Figure, class Item>
  static void TakeOff(Figure& figure, const Look<Figure, Item>& look);

 private:
  struct Shown {
    Image* node;
    SpritePtr picture;
  };
  static void Show(std::span<const Shown> parts, std::span<Image* const> off, WearEffect how, Effects effects);
  static void TakeOff(std::span<Image* const> nodes);
};

template <class Figure, class Item>
void Outfit::Wear(Figure& figure, const Look<Figure, Item>& look, const Item& item, Effects effects) {
  std::vector<Shown> parts;
  for (const auto& part : look.parts) parts.push_back({(figure.*part.node).get(), item.*part.picture});
  std::vector<Image*> off;
  for (auto node : look.off) off.push_back((figure.*node).get());
  Show(parts, off, look.effect, effects);
}

template <class Figure, class Item>
void Outfit::TakeOff(Figure& figure, const Look<Figure, Item>& look) {
  std::vector<Image*> nodes;
  for (const auto& part : look.parts) nodes.push_back((figure.*part.node).get());
  TakeOff(nodes);
}

}  // namespace wd
