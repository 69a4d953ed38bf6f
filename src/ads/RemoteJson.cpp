#include "ads/RemoteJson.h"

namespace wd {

std::optional<Json> ParseRemoteJson(std::string_view text, std::string* why) {
  bool tooDeep = false;
  // The parser keeps its own stack, so a deep document cannot overflow ours; values
  // past the depth bound are dropped and the document refused.
  Json document = Json::parse(
      text,
      [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxRemoteJsonDepth) tooDeep = true;
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  if (tooDeep) {
    if (why) *why = "nested deeper than " + std::to_string(kMaxRemoteJsonDepth) + " levels";
    return std::nullopt;
  }
  if (document.is_discarded()) {
    if (why) *why = "not JSON";
    return std::nullopt;
  }
  return document;
}

std::string StringAt(const Json& object, std::string_view key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

const Json& ObjectAt(const Json& object, std::string_view key) {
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
