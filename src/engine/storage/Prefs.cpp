#include "platform/storage/Prefs.h"

#include "engine/storage/PrefStore.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// The engine opens the store before any scene runs; a call without one is an
// engine fault, reported once so a frame loop cannot flood the log.
PrefStore* Store() {
  PrefStore* store = PrefStore::Current();
  static bool reported = false;
  if (!store && !reported) {
    reported = true;
    Log::Error("Prefs: no preference store is open; reads give defaults and changes are dropped");
  }
  return store;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
  PrefStore* store = Store();
  return store && store->HasKey(key);
}

int Prefs::GetInt(std::string_view key, int def) {
  PrefStore* store = Store();
  return store ? store->GetInt(key, def) : def;
}

void Prefs::SetInt(std::string_view key, int value) {
  if (PrefStore* store = Store()) store->SetInt(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  PrefStore* store = Store();
  return store ? store->GetString(key, def) : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (PrefStore* store = Store()) store->SetString(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
  if (PrefStore* store = Store()) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
  if (PrefStore* store = Store()) store->DeleteAll();
}

bool Prefs::Save() {
  PrefStore* store = Store();
  return store && store->Commit();
}

}  // namespace wd
