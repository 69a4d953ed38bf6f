#pragma once
#include <cstdint>
#include <span>

namespace wd {

// What a salon tool does to the face; stored as a 32-bit integer in this order.
enum class ToolType : std::int32_t {
  Tweezers,          // contact with stray brow hairs
  Sponge,            // paints the soap surface at the pointer
  PimplePopper,      // contact with pimples
  Cucumber,          // a slice in contact with an eye
  Bandage,           // the bandage piece in contact with the nose
  Shower,            // paints the soap surface at its "ToolTip"
  EyeCircleRemover,  // paints the two eye-circle surfaces at a point of the tool
  Steamer,           // contact with pimples
  Towel,             // paints the soap surface at the pointer
  TanningCream,      // colour inside the skin's lock area of the tanning surface
  FaceMask,          // paints the soap surface at the carried mask
};

inline auto EnumNames(ToolType) {
  static constexpr const char* names[] = {"Tweezers", "Sponge",  "PimplePopper", "Cucumber",
                                          "Bandage",  "Shower",  "EyeCircleRemover", "Steamer",
                                          "Towel",    "TanningCream", "FaceMask"};
  return std::span<const char* const>(names);
}

}  // namespace wd
