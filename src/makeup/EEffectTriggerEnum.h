#pragma once
#include <cstdint>
#include <span>

namespace wd {

// How a target condition is driven while a drag item touches its target.
enum class EEffectTriggerEnum : std::int32_t {
  OnContactEnter = 0,  // tested once, when the item's contact area enters the target
  OnContactStay = 1,   // tested at every physics step while the item stays on the target
  OnRub = 2,           // tested at every physics step in which the pointer has moved, while on the target
};

inline auto EnumNames(EEffectTriggerEnum) {
  static constexpr const char* names[] = {"OnContactEnter", "OnContactStay", "OnRub"};
  return std::span<const char* const>(names);
}

}  // namespace wd
