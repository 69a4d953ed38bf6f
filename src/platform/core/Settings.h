#pragma once
#include <string>
#include <string_view>

namespace wd {

// The build's own settings, from the JSON object in assets/settings.json
// (flat keys). A key that is missing, or holds another JSON type than asked
// for, gives the default; a wrong type also logs an error.
class Settings {
 public:
  // Replaces the current settings by the file's. A missing or malformed file
  // logs an error, returns false and leaves no settings, so every getter
  // returns its default.
  static bool Load(const std::string& path);

  // Overrides `key` for the rest of the process, whatever file is loaded later
  // (weddingday --set KEY=VALUE, the script command "setting"). A value that reads
  // as JSON (a number, true, false) takes that type; anything else is a string.
  static void Override(const std::string& key, const std::string& value);

  static std::string GetString(std::string_view key, std::string_view def = "");
  static int GetInt(std::string_view key, int def = 0);
  static bool GetBool(std::string_view key, bool def = false);

  // "firstScene": the scene loaded at launch; "Intro" by default.
  static std::string FirstScene();
  // "packageId": the app's package identifier; "com.weddingday.game" by default.
  static std::string PackageId();
};

}  // namespace wd
