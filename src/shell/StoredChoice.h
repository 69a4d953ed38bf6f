#pragma once
#include <cstdint>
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
};

}  // namespace wd
