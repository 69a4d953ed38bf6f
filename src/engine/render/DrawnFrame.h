#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace wd {

// The last frame put on screen: its draw list and the version of every texture in
// it. A frame whose list is the same and whose textures have not changed since
// looks the same, so it need not be drawn again.
class DrawnFrame {
 public:
  bool Same(const DrawList& list) const;
  // `list` was drawn; takes its commands (the list is left empty).
  void Remember(DrawList& list);
  // Forgets the frame: the next one is drawn whatever it holds.
  void Forget();

 private:
  static std::uint64_t VersionOf(const DrawCommand& command);

  DrawList drawn_;
  std::vector<std::uint64_t> versions_;
  bool valid_ = false;
};

}  // namespace wd
