#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wd {

// The key/value preference store over one file. Each key holds either an int
// or a string; both kinds share one key space, so setting a string over an
// int key replaces the int. Changes live in memory until Commit().
//
// File format (UTF-8 JSON, one object):
//   {"ints": {"SelectedGirl": 2, ...}, "strings": {"GirlDressesUnlocked": "0,3,", ...}}
// Other top-level members are ignored; a file whose "ints" or "strings" member
// has the wrong shape, or that names a key in both, counts as damaged.
//
// Files beside the store:
//   <file>.tmp          the next state while Commit() writes it
//   <file>.bak          the previous good state, kept by every Commit()
//   <file>.corrupt-<n>  a damaged store set aside on open; never overwritten
//
// Commit() is crash-safe: at every instant the store file holds either the old
// or the new state. Opening a damaged store (read whole, but unparsable, empty,
// nested too deep, too large or no file) logs an error, sets the file aside,
// restores the backup and writes it back as the store. A missing store with no
// backup is simply empty. A store the system fails to read (EIO, no free file
// descriptor) is retried and then left as it is: the game runs on defaults and
// commits fail, so that nothing committed is overwritten.
class PrefStore {
 public:
  explicit PrefStore(std::filesystem::path file);
  // A store over no file, for a session that keeps nothing: it starts empty and
  // its commits fail quietly (the front end has said once why nothing is kept).
  PrefStore();
  // A store that is current stops being current when destroyed.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  bool HasKey(std::string_view key) const;
  // A key of the other kind reads as absent and gives the default.
  int GetInt(std::string_view key, int def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the current values durably, creating the store's folder when
  // missing. On failure logs why, returns false and
  // leaves the previous file readable.
  bool Commit();
  // Whether a value changed since the store was opened or last committed.
  bool changed() const { return changed_; }

  // The store the static Prefs facade forwards to; null when none is open.
  static void SetCurrent(PrefStore* store);
  static PrefStore* Current();

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  void Open();
  void RecoverFromBackup();
  bool KeepCurrentAsBackup();
  void CreateFolder() const;
  void SetAside(const std::filesystem::path& damaged) const;
  std::filesystem::path Sibling(std::string_view suffix) const;

  std::filesystem::path file_;
  Values values_;
  // The store exists but could not be read: committing would overwrite it.
  bool unread_ = false;
  bool changed_ = false;
};

}  // namespace wd
