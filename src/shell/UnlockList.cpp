#include "shell/UnlockList.h"

#include <charconv>

#include "platform/core/Log.h"

namespace wd {
namespace {

// A decimal whole number that fits an int: digits only, no sign, no blanks.
bool ReadPosition(std::string_view piece, int& position) {
  if (piece.empty()) return false;
  const char* end = piece.data() + piece.size();
  const auto [stop, error] = std::from_chars(piece.data(), end, position);
  return error == std::errc() && stop == end && piece.front() != '-';
}

}  // namespace

std::set<int> UnlockList::Parse(std::string_view text, std::string_view key) {
  std::set<int> positions;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
    const std::string_view piece = text.substr(0, comma);
    text.remove_prefix(comma + 1);
    int position = 0;
    if (ReadPosition(piece, position)) positions.insert(position);
    else Log::Error("Unlock list \"" + std::string(key) + "\": skipped \"" + std::string(piece) +
                    "\", not a whole number");
  }
  return positions;
}

std::string UnlockList::Format(const std::vector<bool>& unlocked) {
  std::string text;
  for (std::size_t i = 0; i < unlocked.size(); ++i)
    if (unlocked[i]) text += std::to_string(i) + ",";
  return text;
}

}  // namespace wd
