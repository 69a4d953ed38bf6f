/*
 * Reads JSON values into typed C++ fields and redirects the references they hold when a node is
 * copied; the specialization is picked at compile time from the field's type. FieldBinder::Field
 * stores both functions for a field, so a type without a specialization does not compile. Lists
 * and records hand their items on to the traits of the item types. Plain values and assets are
 * stored during Read, while node references and bound calls give the reader an address that it
 * fills once the tree exists, so the field must stay in place until then.
 */
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wd {

class Node;
class Component;
template <class S>
class FieldBinder;

// How one field type is read from scene data and remapped when its node is copied.
// Supported: bool, int, float, double, std::string, Color ("#rrggbb[aa]" or [r,g,b,a]
// in 0..1), Vec2/Vec3 ([x, y(, z)]), Ref<Node> and Ref<SomeComponent> (a node path),
// SpritePtr, TexturePtr, AudioClipPtr, FontPtr, PrefabPtr (asset paths), Event<...>
// (a list of bound calls), std::vector of any of these, enums (a number, or a name
// when the enum has an EnumNames overload), and records: structs with a static
// Bind(FieldBinder<Record>&) listing their fields.
template <class T, class Enable = void>
struct FieldTraits;

namespace detail {
void ReadColor(const Json& json, Color& out, FieldReader& reader);
// Writes through a plain float pointer, so callers pass the first of `count` floats that lie next
// to each other, such as &out.x of a Vec2.
void ReadFloats(const Json& json, float* out, int count, const char* what, FieldReader& reader);
std::string KindMismatch(const Json& json, const char* expected);
}  // namespace detail

template <>
struct FieldTraits<bool> {
  static constexpr const char* kKind = "bool";
  // A value of the wrong kind is reported and leaves `out` as it was, so the default set by the
  // component stays.
  static void Read(const Json& j, bool& out, FieldReader& r) {
    if (j.is_boolean()) out = j.get<bool>();
    else r.Error(detail::KindMismatch(j, kKind));
  }
  // Empty because the value refers to no object, but still needed: FieldBinder::Field takes Remap
  // for whatever type it binds.
  static void Remap(bool&, const RefRemap&) {}
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* kKind = "int";
  // The parser keeps 2 and 2.0 apart, so 2.0 is refused here although it is a whole number.
  static void Read(const Json& j, T& out, FieldReader& r) {
    if (j.is_number_integer()) out = j.get<T>();
    else r.Error(detail::KindMismatch(j, kKind));
  }
  static void Remap(T&, const RefRemap&) {}
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr const char* kKind = "float";
  // Whole numbers are accepted too: 1 and 1.0 read alike.
  static void Read(const Json& j, T& out, FieldReader& r) {
    if (j.is_number()) out = j.get<T>();
    else r.Error(detail::KindMismatch(j, kKind));
  }
  static void Remap(T&, const RefRemap&) {}
};

template <>
struct FieldTraits<std::string> {
  static constexpr const char* kKind = "string";
  static void Read(const Json& j, std::string& out, FieldReader& r) {
    if (j.is_string()) out = j.get<std::string>();
    else r.Error(detail::KindMismatch(j, kKind));
  }
  static void Remap(std::string&, const RefRemap&) {}
};

template <>
struct FieldTraits<Color> {
  static constexpr const char* kKind = "colour";
  static void Read(const Json& j, Color& out, FieldReader& r) { detail::ReadColor(j, out, r); }
  static void Remap(Color&, const RefRemap&) {}
};

template <>
struct FieldTraits<Vec2> {
  static constexpr const char* kKind = "vec2";
  static void Read(const Json& j, Vec2& out, FieldReader& r) { detail::ReadFloats(j, &out.x, 2, kKind, r); }
  static void Remap(Vec2&, const RefRemap&) {}
};

template <>
struct FieldTraits<Vec3> {
  static constexpr const char* kKind = "vec3";
  static void Read(const Json& j, Vec3& out, FieldReader& r) {
    // Two numbers set x and y and leave z alone: [4, 5] on a field holding (0, 0, 9) gives (4, 5,
    // 9).
    if (j.is_array() && j.size() == 2) detail::ReadFloats(j, &out.x, 2, kKind, r);
    else detail::ReadFloats(j, &out.x, 3, kKind, r);
  }
  static void Remap(Vec3&, const RefRemap&) {}
};

// Ref<Node> or Ref<SomeComponent>: written as a node path.
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr const char* kKind = "node";
  static void Read(const Json& j, Ref<T>& out, FieldReader& r) {
    // An explicit null clears the reference at once, with nothing deferred.
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) {
      r.Error(detail::KindMismatch(j, "node path"));
      return;
    }
    const std::string path = j.get<std::string>();
    if constexpr (std::is_same_v<T, Node>) {
      r.ResolveNode(path, [&out](Node* node) { out = node; });
    } else {
      FieldReader* reader = &r;
      // Runs after Read has returned, so `path` is captured by value, while `out` and the reader
      // are held by address and must still exist then.
      r.ResolveNode(path, [&out, reader, path](Node* node) {
        T* component = node ? node->template GetComponent<T>() : nullptr;
        // A null node is left out of this message because the reader has already logged it; in
        // both cases the field ends up null.
        if (node && !component) reader->Error("node \"" + path + "\" has no component of the field's type");
        out = component;
      });
    }
  }
  static void Remap(Ref<T>& ref, const RefRemap& map) {
    // Map gives null for an object outside the copied subtree, and the copy then goes on referring
    // to the same object as the original. The cast is unchecked and relies on a copy having its
    // original's type.
    if (Object* copy = map.Map(ref.id())) ref = static_cast<T*>(copy);
  }
};

// `Method` is the FieldReader lookup to call. It runs during Read, not deferred like a node path,
// and null clears the field. Remap does nothing because assets are not part of the copied subtree.
#define WD_ASSET_FIELD(PtrType, Method, KindName)                              \
  template <>                                                                 \
  struct FieldTraits<PtrType> {                                               \
    static constexpr const char* kKind = KindName;                            \
    static void Read(const Json& j, PtrType& out, FieldReader& r) {           \
      if (j.is_null()) out = nullptr;                                         \
      else if (j.is_string()) out = r.Method(j.get<std::string>());           \
      else r.Error(detail::KindMismatch(j, KindName " path"));                \
    }                                                                         \
    static void Remap(PtrType&, const RefRemap&) {}                           \
  };
WD_ASSET_FIELD(SpritePtr, Sprite, "sprite")
WD_ASSET_FIELD(TexturePtr, Texture, "texture")
WD_ASSET_FIELD(AudioClipPtr, AudioClip, "audio clip")
WD_ASSET_FIELD(FontPtr, Font, "font")
WD_ASSET_FIELD(PrefabPtr, Prefab, "prefab")
#undef WD_ASSET_FIELD

template <class... Args>
struct FieldTraits<Event<Args...>> {
  static constexpr const char* kKind = "event";
  static void Read(const Json& j, Event<Args...>& out, FieldReader& r) {
    // A single call may be written without a list: a lone string becomes a list of one.
    const Json list = j.is_string() ? Json::array({j}) : j;
    if (!list.is_array()) {
      r.Error(detail::KindMismatch(j, "list of calls"));
      return;
    }
    auto& calls = out.boundCalls();
    // The calls read replace those already bound. All entries are made before the loop because
    // ResolveCall keeps the address of calls[i], which a later resize could move.
    calls.clear();
    calls.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].is_string()) r.ResolveCall(list[i].get<std::string>(), calls[i]);
      else r.Error(detail::KindMismatch(list[i], "call"));
    }
  }
  static void Remap(Event<Args...>& event, const RefRemap& map) {
    // Targets inside the copied subtree move to their copies; a call on a component outside it
    // still reaches that component.
    for (BoundCall& call : event.boundCalls())
      if (Object* copy = map.Map(call.target.id())) call.target = static_cast<Component*>(copy);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr const char* kKind = "list";
  static void Read(const Json& j, std::vector<T>& out, FieldReader& r) {
    if (!j.is_array()) {
      r.Error(detail::KindMismatch(j, "list"));
      return;
    }
    // Clearing first makes the items start from T's default rather than from an old item, so an
    // item that fails to read does not keep a stale value.
    out.clear();
    out.resize(j.size());  // sized first: deferred node assignments hold element addresses
    for (std::size_t i = 0; i < j.size(); ++i) FieldTraits<T>::Read(j[i], out[i], r);
  }
  static void Remap(std::vector<T>& list, const RefRemap& map) {
    for (T& item : list) FieldTraits<T>::Remap(item, map);
  }
};

// The E{} argument only selects the overload. It is found through the enum's own namespace, so
// EnumNames belongs beside the enum, as for Text::Align.
template <class E>
concept HasEnumNames = requires { EnumNames(E{}); };

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kKind = "enum";
  static void Read(const Json& j, E& out, FieldReader& r) {
    if (j.is_number_integer()) {
      out = static_cast<E>(j.get<int>());
      return;
    }
    if constexpr (HasEnumNames<E>) {
      if (j.is_string()) {
        const std::string name = j.get<std::string>();
        // The position in the list becomes the enum value, so names must follow the enumerators'
        // order, counting from 0 without gaps: "right" is at index 2 and gives Text::Align::Right.
        // Case matters.
        int index = 0;
        for (std::string_view candidate : EnumNames(E{})) {
          if (candidate == name) {
            out = static_cast<E>(index);
            return;
          }
          ++index;
        }
        r.Error("unknown name \"" + name + "\"");
        return;
      }
    }
    // Also reached by a string when the enum has no EnumNames.
    r.Error(detail::KindMismatch(j, kKind));
  }
  static void Remap(E&, const RefRemap&) {}
};

// Records: any struct with a static Bind(FieldBinder<S>&).
template <class S>
concept BindableRecord = requires(FieldBinder<S>& b) { S::Bind(b); };

template <class S>
struct FieldTraits<S, std::enable_if_t<BindableRecord<S>>> {
  static constexpr const char* kKind = "record";
  // Defined in TypeInfo.h, as the body needs the full FieldBinder; code that reads or remaps a
  // record must include that header. Keys missing from the JSON leave their fields unchanged, and
  // unknown keys are reported.
  static void Read(const Json& j, S& out, FieldReader& r);
  static void Remap(S& record, const RefRemap& map);
};

}  // namespace wd
