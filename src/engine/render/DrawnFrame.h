#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace wd {

// How a frame's draw list differs from the frame last shown. The commands drawn the
// same way in both (same command, textures unchanged) are paired in order, as many
// as possible; the rest are `gone` (indices into the shown frame) or `added`
// (indices into the new list). Pixels that no unpaired command covers look the same
// in both frames: the paired commands that cover them are drawn in the same order.
struct DrawChanges {
  bool all = false;  // no frame is shown: everything is to be drawn
  std::vector<std::size_t> gone;
  std::vector<std::size_t> added;
  bool none() const { return !all && gone.empty() && added.empty(); }
};

// The last frame put on screen: its draw list and the version of every texture in
// it. A frame whose list is the same and whose textures have not changed since
// looks the same, so it need not be drawn again; one that differs a little need be
// drawn again only where its changed commands lie.
class DrawnFrame {
 public:
  // Lists whose unmatched middles hold more pairs of commands than this are not
  // paired further: their middles count as changed whole.
  static constexpr std::size_t kMaxPairings = 1 << 16;

  DrawChanges Changes(const DrawList& list) const;
  // `list` was drawn; takes its commands (the list is left empty).
  void Remember(DrawList& list);
  // Forgets the frame: the next one is drawn whatever it holds.
  void Forget();

 private:
  static std::uint64_t VersionOf(const DrawCommand& command);
  bool Drawn(std::size_t shown, const DrawCommand& command) const;
  // Pairs shown[begin, shownEnd) with list[begin, listEnd) by their longest common
  // run (the shown and new middles both start at `begin`).
  void PairMiddles(const DrawList& list, std::size_t begin, std::size_t shownEnd, std::size_t listEnd,
                   DrawChanges& changes) const;

  DrawList drawn_;
  std::vector<std::uint64_t> versions_;
  bool valid_ = false;
};

}  // namespace wd
