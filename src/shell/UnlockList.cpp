/*
 * Converts between a comma-terminated text and item positions. Parse collects the good pieces in a
 * set, so order and duplicates in the text do not matter, and reports the bad ones together after
 * the loop. Format writes the form that Parse reads.
 */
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
  // from_chars accepts a leading minus, so "-0" has to be refused by its first character. `stop ==
  // end` refuses "3x", and a number too large for an int sets `error`.
  return error == std::errc() && stop == end && piece.front() != '-';
}

// One line per list however damaged it is, quoting the first bad piece short.
void ReportSkipped(std::string_view key, std::size_t skipped, std::string_view first) {
  constexpr std::size_t kShownChars = 20;
  std::string shown(first.substr(0, kShownChars));
  if (first.size() > kShownChars) shown += "...";
  Log::Error("Unlock list \"" + std::string(key) + "\": skipped " + std::to_string(skipped) +
             (skipped == 1 ? " piece" : " pieces") + " that " + (skipped == 1 ? "is" : "are") +
             " not a whole number (the first: \"" + shown + "\")");
}

}  // namespace

std::set<int> UnlockList::Parse(std::string_view text, std::string_view key) {
  std::set<int> positions;
  std::size_t skipped = 0;
  std::string_view firstSkipped;
  // "3,x,3,7" gives only position 3: "x" is counted as skipped, the second 3 is already in the
  // set, and 7 has no comma after it.
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
    const std::string_view piece = text.substr(0, comma);
    text.remove_prefix(comma + 1);
    int position = 0;
    if (ReadPosition(piece, position)) {
      positions.insert(position);
    } else if (skipped++ == 0) {
      // Still valid after the loop, because remove_prefix moves only the view and leaves the
      // characters where they are.
      firstSkipped = piece;
    }
  }
  if (skipped > 0) ReportSkipped(key, skipped, firstSkipped);
  return positions;
}

std::string UnlockList::Format(const std::vector<bool>& unlocked) {
  std::string text;
  // The flags true, false, true give "0,2,".
  for (std::size_t i = 0; i < unlocked.size(); ++i)
    if (unlocked[i]) text += std::to_string(i) + ",";
  return text;
}

}  // namespace wd
