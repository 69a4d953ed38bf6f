#include "engine/storage/PrefStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/scene/JsonInt.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileCalls.h"
#include "platform/core/Log.h"
#include "platform/scene/JsonLimits.h"

namespace wd {
namespace {

using json = nlohmann::json;
using PrefValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

PrefStore* g_current = nullptr;

// Far above any store the game writes (a few kilobytes); a larger file is no
// store of ours and is not read into memory.
constexpr std::size_t kMaxStoreBytes = std::size_t{4} << 20;
// A store that cannot be read at start-up (no free file descriptor, EIO) is
// tried again a few times before the game runs on defaults.
constexpr int kOpenAttempts = 3;
constexpr std::chrono::milliseconds kOpenRetryDelay{50};

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// A key from the file, which may be of any length, as a short quote.
std::string QuotedKey(const std::string& key) { return JsonLimits::Excerpt(json(key)); }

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
      why = "int key " + QuotedKey(key) + " holds " + JsonLimits::Excerpt(value);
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
      why = "string key " + QuotedKey(key) + " holds " + JsonLimits::Excerpt(value);
      return false;
    }
    if (!values.emplace(key, value.get<std::string>()).second) {
      why = "key " + QuotedKey(key) + " is both an int and a string";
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
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!JsonLimits::Parse(text, doc, why)) return std::nullopt;
  if (!doc.is_object()) {
    why = "the document is not a JSON object";
    return std::nullopt;
  }
  PrefValues values;
  if (!ReadInts(doc, values, why) || !ReadStrings(doc, values, why)) return std::nullopt;
  return values;
}

// One store file as read: its values, or why it is damaged, or that it could
// not be read at all (which says nothing about its content).
struct StoreFile {
  enum class State { Missing, Good, Damaged, Unreadable } state = State::Missing;
  PrefValues values;
  std::string why;
};

StoreFile LoadFile(const std::filesystem::path& path) {
  StoreFile file;
  AtomicFile::Contents contents = AtomicFile::Load(path, kMaxStoreBytes);
  switch (contents.outcome) {
    case AtomicFile::Outcome::Missing:
      return file;
    case AtomicFile::Outcome::Failed:
      file.state = StoreFile::State::Unreadable;
      file.why = contents.why;
      return file;
    case AtomicFile::Outcome::TooLarge:
    case AtomicFile::Outcome::NotAFile:
      file.state = StoreFile::State::Damaged;
      file.why = contents.why;
      return file;
    case AtomicFile::Outcome::Read:
      break;
  }
  std::optional<PrefValues> values = Parse(contents.bytes, file.why);
  file.state = values ? StoreFile::State::Good : StoreFile::State::Damaged;
  if (values) file.values = std::move(*values);
  return file;
}

// Tries again while the system fails the read; a damaged file is damaged at once.
StoreFile LoadFileRetrying(const std::filesystem::path& path) {
  StoreFile file = LoadFile(path);
  for (int attempt = 1; attempt < kOpenAttempts && file.state == StoreFile::State::Unreadable; ++attempt) {
    std::this_thread::sleep_for(kOpenRetryDelay);
    file = LoadFile(path);
  }
  return file;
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

enum class PathState { Free, Taken, Blocked };

// Blocked: the path cannot hold a file at all (a folder on the way is a file,
// no permission); its reason is left in errno.
PathState StateOf(const std::filesystem::path& path) {
  struct stat info;
  if (FileCalls::Get().lstat(path.c_str(), &info) == 0) return PathState::Taken;
  return errno == ENOENT ? PathState::Free : PathState::Blocked;
}

bool PathIsFree(const std::filesystem::path& path) { return StateOf(path) == PathState::Free; }

// Whether `path` is an existing folder. Not every file system answers mkdir() of an
// existing folder with EEXIST: the browser's says EINVAL or ENOENT for "/".
bool IsFolder(const std::filesystem::path& path) {
  const int error = errno;
  struct stat info {};
  const bool folder = FileCalls::Get().lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  errno = error;
  return folder;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) { Open(); }

PrefStore::PrefStore() = default;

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

void PrefStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  changed_ = true;
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  changed_ = true;
}

void PrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed_ = true;
}

void PrefStore::DeleteAll() {
  changed_ = changed_ || !values_.empty();
  values_.clear();
}

bool PrefStore::Commit() {
  if (file_.empty()) return false;
  if (unread_) {
    Log::Error("PrefStore: not committing to " + Quoted(file_) +
               ": it could not be read at start-up, and writing would replace the state it holds");
    changed_ = false;  // said once: these changes cannot be kept
    return false;
  }
  CreateFolder();
  const std::string text = Serialize(values_);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (KeepCurrentAsBackup() && AtomicFile::Write(file_, {bytes, text.size()})) {
    changed_ = false;
    return true;
  }
  Log::Error("PrefStore: commit to " + Quoted(file_) + " failed; these changes are not saved and " +
             "the store keeps its previous commit");
  return false;
}

void PrefStore::Open() {
  const PathState state = StateOf(file_);
  if (state == PathState::Blocked) {
    unread_ = true;
    Log::Error("PrefStore: " + Quoted(file_) + " cannot be used (" + std::strerror(errno) +
               "; is a folder on its path a file?); running on defaults and saving nothing");
    return;
  }
  if (state == PathState::Free) {
    if (PathIsFree(Sibling(".bak"))) return;
    Log::Error("PrefStore: " + Quoted(file_) + " is missing but its backup exists");
    RecoverFromBackup();
    return;
  }
  StoreFile file = LoadFileRetrying(file_);
  switch (file.state) {
    case StoreFile::State::Good:
      values_ = std::move(file.values);
      return;
    case StoreFile::State::Unreadable:
      unread_ = true;
      Log::Error("PrefStore: " + file.why + "; running on defaults, leaving every file as it is and saving nothing");
      return;
    case StoreFile::State::Missing:  // removed between the two looks: as if never there
      return;
    case StoreFile::State::Damaged:
      break;
  }
  Log::Error("PrefStore: " + Quoted(file_) + " is damaged (" + file.why + ")");
  SetAside(file_);
  RecoverFromBackup();
}

// Loads the backup and writes it back as the store, so that the store file is
// good again before the game changes anything.
void PrefStore::RecoverFromBackup() {
  const std::filesystem::path backup = Sibling(".bak");
  StoreFile file = LoadFileRetrying(backup);
  if (file.state == StoreFile::State::Unreadable) {
    unread_ = true;
    Log::Error("PrefStore: backup " + file.why + "; running on defaults, leaving every file as it is and saving nothing");
    return;
  }
  if (file.state != StoreFile::State::Good) {
    const std::string why = file.state == StoreFile::State::Missing ? "it is missing" : file.why;
    Log::Error("PrefStore: backup " + Quoted(backup) + " is unusable too (" + why + "); starting empty");
    if (file.state == StoreFile::State::Damaged) SetAside(backup);
    return;
  }
  values_ = std::move(file.values);
  Log::Error("PrefStore: restored " + std::to_string(values_.size()) + " keys from backup " + Quoted(backup));
  Commit();
}

// Points "<file>.bak" at the store's current content before it is replaced. A
// store that no longer parses is set aside instead, so the backup stays good.
// A store that cannot be read now fails the commit and stays where it is.
bool PrefStore::KeepCurrentAsBackup() {
  AtomicFile::Contents current = AtomicFile::Load(file_, kMaxStoreBytes);
  if (current.outcome == AtomicFile::Outcome::Missing) return true;
  if (current.outcome == AtomicFile::Outcome::Failed) {
    Log::Error("PrefStore: " + current.why);
    return false;
  }
  std::string why = current.why;
  if (current.outcome != AtomicFile::Outcome::Read || !Parse(current.bytes, why)) {
    Log::Error("PrefStore: " + Quoted(file_) + " was damaged after it was opened (" + why + ")");
    SetAside(file_);
    return true;
  }
  const FileCalls& calls = FileCalls::Get();
  const std::filesystem::path backup = Sibling(".bak");
  const std::filesystem::path linkTemp = AtomicFile::TempPathFor(backup);
  calls.unlink(linkTemp.c_str());
  if (calls.link(file_.c_str(), linkTemp.c_str()) == 0) {
    if (calls.rename(linkTemp.c_str(), backup.c_str()) == 0) {
      // When the backup is already this very file (the last commit failed
      // after this step), rename() succeeds without removing the temp name.
      calls.unlink(linkTemp.c_str());
      return true;
    }
    Log::Error("PrefStore: cannot rename " + Quoted(linkTemp) + " to " + Quoted(backup) + ": " +
               std::strerror(errno));
    calls.unlink(linkTemp.c_str());
    return false;
  }
  // No hard links on this file system: keep a copy instead.
  return AtomicFile::Write(backup, current.bytes);
}

void PrefStore::SetAside(const std::filesystem::path& damaged) const {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = damaged;
    aside += ".corrupt-" + std::to_string(n);
    const PathState state = StateOf(aside);
    if (state == PathState::Taken) continue;
    if (state == PathState::Blocked) break;
    if (FileCalls::Get().rename(damaged.c_str(), aside.c_str()) == 0) {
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
  if (folder.empty() || StateOf(folder) != PathState::Free) return;
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (FileCalls::Get().mkdir(made.c_str(), 0755) != 0 && errno != EEXIST && !IsFolder(made)) {
      Log::Error("PrefStore: cannot create folder " + Quoted(made) + ": " + std::strerror(errno));
      return;
    }
  }
}

std::filesystem::path PrefStore::Sibling(std::string_view suffix) const {
  std::filesystem::path sibling = file_;
  sibling += std::string(suffix);
  return sibling;
}

}  // namespace wd
