#pragma once
#include "platform/scene/FieldTraits.h"
#include "platform/core/Math.h"

namespace wd {

// Scene data writes a Rect field as [x, y, w, h].
template <>
struct FieldTraits<Rect> {
  static constexpr const char* kKind = "rect";
  static void Read(const Json& j, Rect& out, FieldReader& r) {
    float v[4] = {out.x, out.y, out.w, out.h};
    detail::ReadFloats(j, v, 4, "rect [x, y, w, h]", r);
    out = {v[0], v[1], v[2], v[3]};
  }
  static void Remap(Rect&, const RefRemap&) {}
};

}  // namespace wd
