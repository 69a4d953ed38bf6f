#include "shell/StoredChoice.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace wd {

void StoredChoice::Load(std::string_view key, int count, std::int32_t& position, const Names& names) {
  if (!Prefs::HasKey(key)) return;
  // -1 also stands for a key that holds text instead of a number.
  const int stored = Prefs::GetInt(key, -1);
  if (stored >= 0 && stored < count) {
    position = stored;
    return;
  }
  Log::Error(std::string(names.catalogue) + ": \"" + std::string(key) + "\" holds " + std::to_string(stored) +
             ", which is not one of the " + std::to_string(count) + " " + std::string(names.many) + "; " +
             std::string(names.one) + " " + std::to_string(position) + " is shown");
}

}  // namespace wd
