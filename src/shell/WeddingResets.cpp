/*
 * Keeps a list of preference keys per wearer and deletes the lists a given exit or restart asks
 * for. Forgets must fill a list first; until then, resetting that wearer deletes no keys.
 */
#include "shell/WeddingResets.h"

#include <array>

#include "platform/storage/Prefs.h"
#include "shell/MakeUpFiles.h"

namespace wd {
namespace {

// Built on first use, so it is ready however early Forgets is called. The array size must match
// the number of Wearer values.
std::array<std::vector<std::string_view>, 3>& Keys() {
  static std::array<std::vector<std::string_view>, 3> keys;
  return keys;
}

void DeleteKeys(WeddingResets::Wearer wearer) {
  for (std::string_view key : Keys()[static_cast<int>(wearer)]) Prefs::DeleteKey(key);
}

}  // namespace

void WeddingResets::Forgets(Wearer wearer, std::vector<std::string_view> keys) {
  // The views own no text, so the key strings must outlive this table.
  Keys()[static_cast<int>(wearer)] = std::move(keys);
}

void WeddingResets::Play() { Apply({.bride = true, .groom = true, .cake = true, .makeUpFiles = true}); }
void WeddingResets::CeremonyHome() { Apply({.bride = true, .groom = true, .cake = true}); }
void WeddingResets::BrideDressUpHome() { Apply({.bride = true}); }
void WeddingResets::GroomDressUpHome() { Apply({.groom = true}); }
void WeddingResets::CakeMakerHome() { Apply({.cake = true}); }
void WeddingResets::MakeUpSalonHome() { Apply({.makeUpFiles = true}); }

void WeddingResets::Apply(Forget what) {
  if (what.cake) DeleteKeys(Wearer::kCake);
  if (what.groom) DeleteKeys(Wearer::kGroom);
  if (what.bride) DeleteKeys(Wearer::kBride);
  // One save covers all deleted keys; a reset of make-up files alone skips it.
  if (what.cake || what.groom || what.bride) Prefs::Save();
  if (what.makeUpFiles) MakeUpFiles::DeleteAll();
}

}  // namespace wd
