#pragma once
#include <optional>

#include "platform/scene/FieldTraits.h"

namespace wd {

// A value that data may leave out: null (or no key at all) means absent; anything
// else is read as the value itself. Catalogues use it for records that a girl may
// lack, such as a default hairstyle.
template <class T>
struct FieldTraits<std::optional<T>> {
  static constexpr const char* kKind = "optional";
  static void Read(const Json& j, std::optional<T>& out, FieldReader& r) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    out.emplace();
    FieldTraits<T>::Read(j, *out, r);
  }
  static void Remap(std::optional<T>& value, const RefRemap& map) {
    if (value) FieldTraits<T>::Remap(*value, map);
  }
};

}  // namespace wd
