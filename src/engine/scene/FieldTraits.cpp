/*
 * Helpers that turn JSON values into floats and colours, and report a value of the wrong shape to
 * the FieldReader instead of throwing.
 */
#include "platform/scene/FieldTraits.h"

#include <cstdlib>

#include "platform/scene/JsonLimits.h"

namespace wd::detail {

std::string KindMismatch(const Json& json, const char* expected) {
  return std::string("expected ") + expected + ", found " + JsonLimits::Excerpt(json);
}

// A wrong item count leaves `out` untouched, but a non-number at index i comes after the first i
// values are written.
void ReadFloats(const Json& json, float* out, int count, const char* what, FieldReader& reader) {
  if (!json.is_array() || static_cast<int>(json.size()) != count) {
    reader.Error(KindMismatch(json, what));
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (!json[i].is_number()) {
      reader.Error(KindMismatch(json, what));
      return;
    }
    out[i] = json[i].get<float>();
  }
}

// "#rgb", "#rrggbb", "#rrggbbaa", or [r, g, b(, a)] with channels in 0..1.
void ReadColor(const Json& json, Color& out, FieldReader& reader) {
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_number()) return reader.Error(KindMismatch(json, "colour"));
      c[i] = json[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  if (json.is_string()) {
    std::string hex = json.get<std::string>();
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    // Short forms grow to eight digits: "#f80" becomes "ff8800", then "ff8800ff", which reads as
    // 1, 0.533 (136 / 255), 0, 1.
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() == 6) hex += "ff";
    char* end = nullptr;
    const unsigned long value = hex.size() == 8 ? std::strtoul(hex.c_str(), &end, 16) : 0;
    // strtoul stops at the first character that is no hex digit, so `end` must have reached the
    // end of the text.
    if (hex.size() == 8 && end && *end == '\0') {
      out = {((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f,
             (value & 0xff) / 255.0f};
      return;
    }
  }
  reader.Error(KindMismatch(json, "colour (\"#rrggbb[aa]\" or [r, g, b, a])"));
}

}  // namespace wd::detail
