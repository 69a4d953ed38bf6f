/*
 * Parses JSON under the limits of JsonLimits and reads values from it by key without failing. The
 * readers answer a missing key, a wrong type or a parent that is not an object with an empty
 * value, so calls can be chained without checks.
 */
#include "ads/RemoteJson.h"

#include "platform/scene/JsonLimits.h"

namespace wd {

std::optional<Json> ParseRemoteJson(std::string_view text, std::string* why) {
  Json document;
  std::string reason;
  if (JsonLimits::Parse(text, document, reason)) return document;
  if (why) *why = "not JSON: " + reason;
  return std::nullopt;
}

std::string StringAt(const Json& object, std::string_view key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

const Json& ObjectAt(const Json& object, std::string_view key) {
  // Static, because the function returns a reference that must outlive the call. A found object is
  // returned as a reference into the caller's document, so it is valid only as long as that
  // document.
  static const Json empty = Json::object();
  if (!object.is_object()) return empty;
  const auto it = object.find(key);
  return it != object.end() && it->is_object() ? *it : empty;
}

const Json& ArrayAt(const Json& object, std::string_view key) {
  static const Json empty = Json::array();
  if (!object.is_object()) return empty;
  const auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : empty;
}

}  // namespace wd
