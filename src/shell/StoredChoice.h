#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace wd {

// A chooser's stored choice: the position in a catalogue's list that the girl or groom
// chooser wrote under its key (PrefKeys::kSelectedGirl, kSelectedGroom).
class StoredChoice {
 public:
  // What a catalogue calls its entries in messages: "girl" and "girls".
  struct Names {
    std::string_view catalogue;
    std::string_view one;
    std::string_view many;
  };

  // Takes the position stored under `key` into `position` when it is one of the `count`
  // entries. A missing key leaves `position` as it is; a stored value outside the list
  // (or text) is logged and leaves it too.
  static void Load(std::string_view key, int count, std::int32_t& position, const Names& names);

  // How a position outside its list is reported: `who` says "<key>" holds N, which is
  // not one of `of` COUNT `many`; `then`.
  struct Report {
    std::string_view who;
    std::string_view of;
    std::string_view many;
    std::string_view then;
  };
  // The position stored under `key` when it is one of the `count` entries of a list.
  // A missing key gives none quietly; a stored value outside the list (or text) gives
  // none and logs an error as `report` says.
  static std::optional<int> Position(std::string_view key, int count, const Report& report);
};

}  // namespace wd
