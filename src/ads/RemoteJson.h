#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Json.h"

namespace wd {

// Reading documents that come from outside the app: a body that is not JSON, or
// nests deeper than JsonLimits allows, gives nullopt and `why`.
std::optional<Json> ParseRemoteJson(std::string_view text, std::string* why);

// The string at `key` of an object; "" when the key is missing, null or not a string.
std::string StringAt(const Json& object, std::string_view key);
// The object at `key`, or an empty object.
const Json& ObjectAt(const Json& object, std::string_view key);
// The array at `key`, or an empty array.
const Json& ArrayAt(const Json& object, std::string_view key);

}  // namespace wd
