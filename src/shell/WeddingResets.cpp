/*
 * Turns each public routine into a set of flags, and Apply deletes the groups those flags name.
 */
#include "shell/WeddingResets.h"

#include <span>
#include <string_view>

#include "platform/storage/Prefs.h"
#include "shell/MakeUpFiles.h"
#include "shell/PrefKeys.h"

namespace wd {
namespace {

void DeleteKeys(std::span<const std::string_view> keys) {
  for (std::string_view key : keys) Prefs::DeleteKey(key);
}

}  // namespace

void WeddingResets::Play() { Apply({.bride = true, .groom = true, .cake = true, .makeUpFiles = true}); }
// Members left out keep their false default, so the make-up files stay.
void WeddingResets::CeremonyHome() { Apply({.bride = true, .groom = true, .cake = true}); }
void WeddingResets::BrideDressUpHome() { Apply({.bride = true}); }
void WeddingResets::GroomDressUpHome() { Apply({.groom = true}); }
void WeddingResets::CakeMakerHome() { Apply({.cake = true}); }
void WeddingResets::MakeUpSalonHome() { Apply({.makeUpFiles = true}); }

void WeddingResets::Apply(Forget what) {
  if (what.cake) DeleteKeys(PrefKeys::kCakeChoicesButBase);
  if (what.groom) DeleteKeys(PrefKeys::kGroomChoices);
  if (what.bride) DeleteKeys(PrefKeys::kBrideChoices);
  // One commit covers all the deleted groups. Make-up files are removed through MakeUpFiles, so a
  // reset of those alone skips the commit.
  if (what.cake || what.groom || what.bride) Prefs::Save();
  if (what.makeUpFiles) MakeUpFiles::DeleteAll();
}

}  // namespace wd
