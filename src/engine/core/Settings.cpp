/*
 * Keeps settings in two JSON objects, one loaded from a file and one of overrides, and reads typed
 * values from them by key. The getters go through Find, which looks at the overrides first. A
 * missing key gives the caller's default silently; a value of the wrong type gives the default and
 * logs an error. Load replaces only the file's object, so overrides may be set before or after it.
 */
#include "platform/core/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/scene/JsonInt.h"
#include "platform/core/Log.h"
#include "platform/scene/JsonLimits.h"

namespace wd {
namespace {

using json = nlohmann::json;

// The settings file is a short hand-written list of keys.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

json& Document() {
  static json document = json::object();
  return document;
}

json& Overrides() {
  static json overrides = json::object();
  return overrides;
}

// The pointer refers into the stored object, so use it before the next Load or Override.
const json* Find(std::string_view key) {
  if (auto it = Overrides().find(key); it != Overrides().end()) return &*it;
  const json& document = Document();
  auto it = document.find(key);
  return it == document.end() ? nullptr : &*it;
}

void ReportWrongType(std::string_view key, const json& value, const char* wanted) {
  Log::Error("Settings: \"" + std::string(key) + "\" should be " + wanted + " but is " + JsonLimits::Excerpt(value) +
             "; using the default");
}

}  // namespace

bool Settings::Load(const std::string& path) {
  // Emptied first, so that a failed load falls back to defaults and not to values from an earlier
  // file.
  Document() = json::object();
  AtomicFile::Contents contents = AtomicFile::Load(path, kMaxSettingsBytes);
  if (contents.outcome != AtomicFile::Outcome::Read) {
    const std::string why = contents.why.empty() ? "" : " (" + contents.why + ")";
    Log::Error("Settings: cannot read '" + path + "'" + why + "; using defaults");
    return false;
  }
  json document;
  std::string why;
  const std::string_view text(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size());
  if (!JsonLimits::Parse(text, document, why)) {
    Log::Error("Settings: '" + path + "' is malformed (" + why + "); using defaults");
    return false;
  }
  // Valid JSON can still be a bare array or number, which has no keys to look up.
  if (!document.is_object()) {
    Log::Error("Settings: '" + path + "' is not a JSON object; using defaults");
    return false;
  }
  Document() = std::move(document);
  return true;
}

void Settings::Override(const std::string& key, const std::string& value) {
  json parsed = json::parse(value, nullptr, /*allow_exceptions=*/false);
  // Text that parses as a JSON scalar keeps that type: 5 becomes a number and true a boolean.
  // Unparsable text, arrays and objects are stored as the plain string.
  if (parsed.is_discarded() || parsed.is_structured()) parsed = value;
  Overrides()[key] = std::move(parsed);
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
  const json* value = Find(key);
  if (!value) return std::string(def);
  if (value->is_string()) return value->get<std::string>();
  ReportWrongType(key, *value, "a string");
  return std::string(def);
}

int Settings::GetInt(std::string_view key, int def) {
  const json* value = Find(key);
  if (!value) return def;
  if (std::optional<int> number = JsonToInt(*value)) return *number;
  ReportWrongType(key, *value, "an int");
  return def;
}

bool Settings::GetBool(std::string_view key, bool def) {
  const json* value = Find(key);
  if (!value) return def;
  if (value->is_boolean()) return value->get<bool>();
  ReportWrongType(key, *value, "true or false");
  return def;
}

std::string Settings::FirstScene() { return GetString("firstScene", "Intro"); }

std::string Settings::PackageId() { return GetString("packageId", "com.weddingday.game"); }

}  // namespace wd
