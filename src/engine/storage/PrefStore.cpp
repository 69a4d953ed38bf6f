#include "engine/storage/PrefStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/AtomicFile.h"
#include "engine/scene/JsonInt.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

using json = nlohmann::json;
using PrefValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

PrefStore* g_current = nullptr;

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

bool ReadInts(const json& doc, PrefValues& values, std::string& why) {
  if (!doc.contains("ints")) return true;
  const json& ints = doc["ints"];
  if (!ints.is_object()) {
    why = "\"ints\" is not an object";
    return false;
  }
  for (const auto& [key, value] : ints.items()) {
    std::optional<int> number = JsonToInt(value);
    if (!number) {
      why = "int key \"" + key + "\" holds " + value.dump();
      return false;
    }
    values.emplace(key, *number);
  }
  return true;
}

bool ReadStrings(const json& doc, PrefValues& values, std::string& why) {
  if (!doc.contains("strings")) return true;
  const json& strings = doc["strings"];
  if (!strings.is_object()) {
    why = "\"strings\" is not an object";
    return false;
  }
  for (const auto& [key, value] : strings.items()) {
    if (!value.is_string()) {
      why = "string key \"" + key + "\" holds " + value.dump();
      return false;
    }
    if (!values.emplace(key, value.get<std::string>()).second) {
      why = "key \"" + key + "\" is both an int and a string";
      return false;
    }
  }
  return true;
}

std::optional<PrefValues> Parse(const std::vector<std::uint8_t>& bytes, std::string& why) {
  if (bytes.empty()) {
    why = "the file is empty";
    return std::nullopt;
  }
  json doc;
  try {
    doc = json::parse(bytes.begin(), bytes.end());
  } catch (const json::parse_error& e) {
    why = e.what();
    return std::nullopt;
  }
  if (!doc.is_object()) {
    why = "the document is not a JSON object";
    return std::nullopt;
  }
  PrefValues values;
  if (!ReadInts(doc, values, why) || !ReadStrings(doc, values, why)) return std::nullopt;
  return values;
}

// Reads and parses one store file; `why` tells what is wrong when it fails.
std::optional<PrefValues> LoadFile(const std::filesystem::path& path, std::string& why) {
  std::optional<std::vector<std::uint8_t>> bytes = AtomicFile::Read(path);
  if (!bytes) {
    why = "the file cannot be read";
    return std::nullopt;
  }
  return Parse(*bytes, why);
}

std::string Serialize(const PrefValues& values) {
  json doc = {{"ints", json::object()}, {"strings", json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      doc["ints"][key] = *number;
    } else {
      doc["strings"][key] = std::get<std::string>(value);
    }
  }
  try {
    return doc.dump(2);
  } catch (const json::type_error&) {
    Log::Error("PrefStore: a key or string value is not valid UTF-8; its bad bytes are saved as U+FFFD");
    return doc.dump(2, ' ', false, json::error_handler_t::replace);
  }
}

bool PathIsFree(const std::filesystem::path& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) { Open(); }

PrefStore::~PrefStore() {
  if (g_current == this) g_current = nullptr;
}

void PrefStore::SetCurrent(PrefStore* store) { g_current = store; }
PrefStore* PrefStore::Current() { return g_current; }

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* number = std::get_if<int>(&it->second);
  return number ? *number : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string(def);
}

void PrefStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void PrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void PrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PrefStore::DeleteAll() { values_.clear(); }

bool PrefStore::Commit() {
  CreateFolder();
  const std::string text = Serialize(values_);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (KeepCurrentAsBackup() && AtomicFile::Write(file_, {bytes, text.size()})) return true;
  Log::Error("PrefStore: commit to " + Quoted(file_) + " failed; the changes may be lost, but the file holds a complete state");
  return false;
}

void PrefStore::Open() {
  if (PathIsFree(file_)) {
    if (PathIsFree(Sibling(".bak"))) return;
    Log::Error("PrefStore: " + Quoted(file_) + " is missing but its backup exists");
    RecoverFromBackup();
    return;
  }
  std::string why;
  if (std::optional<PrefValues> values = LoadFile(file_, why)) {
    values_ = std::move(*values);
    return;
  }
  Log::Error("PrefStore: " + Quoted(file_) + " is damaged (" + why + ")");
  SetAside(file_);
  RecoverFromBackup();
}

// Loads the backup and writes it back as the store, so that the store file is
// good again before the game changes anything.
void PrefStore::RecoverFromBackup() {
  const std::filesystem::path backup = Sibling(".bak");
  std::string why;
  std::optional<PrefValues> values = LoadFile(backup, why);
  if (!values) {
    Log::Error("PrefStore: backup " + Quoted(backup) + " is unusable too (" + why + "); starting empty");
    if (!PathIsFree(backup)) SetAside(backup);
    return;
  }
  values_ = std::move(*values);
  Log::Error("PrefStore: restored " + std::to_string(values_.size()) + " keys from backup " + Quoted(backup));
  Commit();
}

// Points "<file>.bak" at the store's current content before it is replaced. A
// store that no longer parses is set aside instead, so the backup stays good.
bool PrefStore::KeepCurrentAsBackup() {
  if (PathIsFree(file_)) return true;
  std::optional<std::vector<std::uint8_t>> bytes = AtomicFile::Read(file_);
  std::string why = "the file cannot be read";
  if (!bytes || !Parse(*bytes, why)) {
    Log::Error("PrefStore: " + Quoted(file_) + " was damaged after it was opened (" + why + ")");
    SetAside(file_);
    return true;
  }
  const std::filesystem::path backup = Sibling(".bak");
  const std::filesystem::path linkTemp = AtomicFile::TempPathFor(backup);
  ::unlink(linkTemp.c_str());
  if (::link(file_.c_str(), linkTemp.c_str()) == 0) {
    if (::rename(linkTemp.c_str(), backup.c_str()) == 0) return true;
    Log::Error("PrefStore: cannot rename " + Quoted(linkTemp) + " to " + Quoted(backup) + ": " +
               std::strerror(errno));
    ::unlink(linkTemp.c_str());
    return false;
  }
  // No hard links on this file system: keep a copy instead.
  return AtomicFile::Write(backup, *bytes);
}

void PrefStore::SetAside(const std::filesystem::path& damaged) const {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = damaged;
    aside += ".corrupt-" + std::to_string(n);
    if (!PathIsFree(aside)) continue;
    if (::rename(damaged.c_str(), aside.c_str()) == 0) {
      Log::Error("PrefStore: kept the damaged file aside as " + Quoted(aside));
    } else {
      Log::Error("PrefStore: cannot set " + Quoted(damaged) + " aside: " + std::strerror(errno));
    }
    return;
  }
  Log::Error("PrefStore: no free name to set " + Quoted(damaged) + " aside");
}

void PrefStore::CreateFolder() const {
  const std::filesystem::path folder = file_.parent_path();
  std::error_code error;
  if (folder.empty() || std::filesystem::create_directories(folder, error) || !error) return;
  Log::Error("PrefStore: cannot create folder " + Quoted(folder) + ": " + error.message());
}

std::filesystem::path PrefStore::Sibling(std::string_view suffix) const {
  std::filesystem::path sibling = file_;
  sibling += std::string(suffix);
  return sibling;
}

}  // namespace wd
