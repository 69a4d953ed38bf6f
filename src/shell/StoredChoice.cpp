/*
 * Reads a list position from the preference store and lets it through only when it lies inside the
 * list. Load prepares the wording of the message and leaves the check and the logging to Position.
 */
#include "shell/StoredChoice.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace wd {

void StoredChoice::Load(std::string_view key, int count, std::int32_t& position, const Names& names) {
  // Report holds only views, so this text needs a named string that lives until Position returns.
  const std::string then = std::string(names.one) + " " + std::to_string(position) + " is shown";
  if (std::optional<int> stored = Position(key, count, {names.catalogue, "the", names.many, then}))
    position = *stored;
}

std::optional<int> StoredChoice::Position(std::string_view key, int count, const Report& report) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  // -1 also stands for a key that holds text instead of a number.
  const int stored = Prefs::GetInt(key, -1);
  // With a count of 4, 0 to 3 pass and 4 is reported; a count of 0 refuses every value.
  if (stored >= 0 && stored < count) return stored;
  Log::Error(std::string(report.who) + ": \"" + std::string(key) + "\" holds " + std::to_string(stored) +
             ", which is not one of " + std::string(report.of) + " " + std::to_string(count) + " " +
             std::string(report.many) + "; " + std::string(report.then));
  return std::nullopt;
}

}  // namespace wd
