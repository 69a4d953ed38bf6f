#pragma once
#include <string>
#include <string_view>

namespace wd {

// The game's preference store: named int and string values that survive
// restarts. A key holds one kind at a time; a key of the other kind reads as
// absent (the default is returned). Set and Delete change memory only; Save()
// makes the changes durable. Changes not saved are lost if the app is killed.
class Prefs {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Returns false (and logs) when the values could not be written; the
  // previously saved values then stay intact.
  static bool Save();
};

}  // namespace wd
