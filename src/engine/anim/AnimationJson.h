#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/scene/Json.h"
#include "platform/core/Math.h"

namespace wd {

// Small checks shared by the readers of animation controller files. Each returns
// false with a message in *error that names what was expected.

// `json` is an object whose keys are all in `allowed` (typos are errors, not silence).
bool CheckAnimationKeys(const Json& json, std::initializer_list<std::string_view> allowed, std::string* error);
bool ReadAnimationNumber(const Json& json, float& out, std::string* error);
// "#rrggbb[aa]" or [r, g, b(, a)] in 0..1, as in scene files.
bool ReadAnimationColor(const Json& json, Color& out, std::string* error);

}  // namespace wd
