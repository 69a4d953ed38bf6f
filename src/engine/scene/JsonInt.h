#pragma once
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace wd {

// The value as an int when it is a JSON integer within int range. nlohmann
// would otherwise truncate 1e10 or 4294967296 without a word.
inline std::optional<int> JsonToInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const std::uint64_t v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(v);
    return std::nullopt;
  }
  if (!value.is_number_integer()) return std::nullopt;
  const std::int64_t v = value.get<std::int64_t>();
  if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  return std::nullopt;
}

}  // namespace wd
