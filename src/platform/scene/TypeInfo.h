#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/BoundCall.h"
#include "platform/core/Component.h"
#include "platform/scene/FieldTraits.h"

namespace wd {

// A field that scene data may set, type-erased over the object that holds it.
struct FieldInfo {
  std::string name;
  std::string kind;
  std::function<void(void* self, const Json& value, FieldReader& reader)> read;
  std::function<void(void* self, const RefRemap& map)> remap;
};

// Lists the fields of a record or component type. Used by the types' static Bind.
template <class S>
class FieldBinder {
 public:
  explicit FieldBinder(std::vector<FieldInfo>& fields) : fields_(fields) {}

  template <class F>
  FieldBinder& Field(std::string name, F S::*member) {
    fields_.push_back({std::move(name), FieldTraits<F>::kKind,
                       [member](void* self, const Json& value, FieldReader& reader) {
                         FieldTraits<F>::Read(value, static_cast<S*>(self)->*member, reader);
                       },
                       [member](void* self, const RefRemap& map) {
                         FieldTraits<F>::Remap(static_cast<S*>(self)->*member, map);
                       }});
    return *this;
  }

 private:
  std::vector<FieldInfo>& fields_;
};

// What a component type's Bind lists: its fields, bindable operations and required
// paths (the base type's first).
struct TypeMembers {
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // Node paths the component expects: relative to its own node, or from the scene
  // root when they start with "/". The scene checker reports the missing ones.
  std::vector<std::string> requiredPaths;
};

// Everything the engine knows of a registered component type.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;                   // null for abstract types
  std::function<std::unique_ptr<Component>(const Component&)> clone;    // null when not copyable
  std::function<void*(Component&)> self;  // the component as a pointer to its registered type
  // Lists the members. It runs once, when they are first asked for, so that a start
  // binds only the types its scenes use (in the browser, where code is compiled on
  // its first run, binding every type cost a start about 5 ms).
  std::function<void(TypeMembers&)> bind;

  const std::vector<FieldInfo>& fields() const { return members().fields; }
  const std::vector<OpInfo>& ops() const { return members().ops; }
  const std::vector<std::string>& requiredPaths() const { return members().requiredPaths; }
  const FieldInfo* FindField(std::string_view field) const;
  const OpInfo* FindOp(std::string_view op) const;
  bool IsA(const TypeInfo& other) const;
  std::string FieldNames() const;
  std::string OpNames() const;

 private:
  struct Bound {
    std::once_flag once;
    TypeMembers members;
  };
  const TypeMembers& members() const;
  std::unique_ptr<Bound> bound_ = std::make_unique<Bound>();
};

namespace detail {
template <class A>
struct OpArg;
template <> struct OpArg<bool> { static constexpr ArgKind kKind = ArgKind::Bool; using Stored = bool; };
template <> struct OpArg<int> { static constexpr ArgKind kKind = ArgKind::Int; using Stored = int; };
template <> struct OpArg<float> { static constexpr ArgKind kKind = ArgKind::Float; using Stored = float; };
template <> struct OpArg<std::string> { static constexpr ArgKind kKind = ArgKind::String; using Stored = std::string; };
template <> struct OpArg<const std::string&> { static constexpr ArgKind kKind = ArgKind::String; using Stored = std::string; };
template <> struct OpArg<SpritePtr> { static constexpr ArgKind kKind = ArgKind::Sprite; using Stored = SpritePtr; };
template <> struct OpArg<TexturePtr> { static constexpr ArgKind kKind = ArgKind::Texture; using Stored = TexturePtr; };
template <> struct OpArg<AudioClipPtr> { static constexpr ArgKind kKind = ArgKind::AudioClip; using Stored = AudioClipPtr; };
template <> struct OpArg<Node*> { static constexpr ArgKind kKind = ArgKind::Node; using Stored = Ref<Node>; };

template <class A>
decltype(auto) Unpack(const BoundArg& arg) {
  using Stored = typename OpArg<A>::Stored;
  if constexpr (std::is_same_v<Stored, Ref<Node>>) return std::get<Ref<Node>>(arg).get();
  else return std::get<Stored>(arg);
}
}  // namespace detail

// Lists a component type's fields, bindable operations and required paths.
//   static void Bind(ClassBinder<Button>& b) {
//     b.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
//     b.Op("SetInteractable", &Button::SetInteractable);
//   }
template <class C>
class ClassBinder : public FieldBinder<C> {
 public:
  explicit ClassBinder(TypeMembers& members) : FieldBinder<C>(members.fields), members_(members) {}

  template <class F>
  ClassBinder& Field(std::string name, F C::*member) {
    FieldBinder<C>::Field(std::move(name), member);
    return *this;
  }
  ClassBinder& Op(std::string name, void (C::*fn)()) {
    members_.ops.push_back({std::move(name), ArgKind::None,
                         [fn](void* self, const BoundArg&) { (static_cast<C*>(self)->*fn)(); }});
    return *this;
  }
  template <class A>
  ClassBinder& Op(std::string name, void (C::*fn)(A)) {
    members_.ops.push_back({std::move(name), detail::OpArg<A>::kKind, [fn](void* self, const BoundArg& arg) {
                           (static_cast<C*>(self)->*fn)(detail::Unpack<A>(arg));
                         }});
    return *this;
  }
  // An operation given as a callable on the component, for operations bound from a
  // table's rows (one row's index captured per name).
  ClassBinder& Op(std::string name, std::function<void(C&)> fn) {
    members_.ops.push_back({std::move(name), ArgKind::None,
                         [fn = std::move(fn)](void* self, const BoundArg&) { fn(*static_cast<C*>(self)); }});
    return *this;
  }
  template <class A>
  ClassBinder& Op(std::string name, std::function<void(C&, A)> fn) {
    members_.ops.push_back({std::move(name), detail::OpArg<A>::kKind, [fn = std::move(fn)](void* self, const BoundArg& arg) {
                           fn(*static_cast<C*>(self), detail::Unpack<A>(arg));
                         }});
    return *this;
  }
  ClassBinder& Requires(std::string path) {
    members_.requiredPaths.push_back(std::move(path));
    return *this;
  }

 private:
  TypeMembers& members_;
};

// The registry of component types, by name. Registration is explicit (each folder
// has a Register...Components function) so static libraries drop nothing.
class ComponentRegistry {
 public:
  // Registers C under `name`. A type derived from an already registered type passes
  // that base: the base's fields, operations and required paths apply to it too.
  // Registering the same type under the same name again (a second engine in one
  // process) returns the first registration. A broken registry is a programming
  // error that every start would meet alike, so these log a message naming the
  // types and abort: a base that is not registered yet, a name taken by another
  // type, a type already registered under another name.
  template <class C, class Base = void>
  static const TypeInfo& Register(std::string name);

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* FindByType(std::type_index type);
  static std::vector<const TypeInfo*> All();

 private:
  static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
  static const TypeInfo& RegisteredBase(std::type_index base, const std::string& derived);
};

template <class C>
concept HasClassBind = requires(ClassBinder<C>& b) { C::Bind(b); };

template <class C, class Base>
const TypeInfo& ComponentRegistry::Register(std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = typeid(C);
  info->self = [](Component& c) -> void* { return static_cast<C*>(&c); };
  if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
  if constexpr (!std::is_abstract_v<C> && std::is_copy_constructible_v<C>)
    info->clone = [](const Component& c) {
      return std::unique_ptr<Component>(std::make_unique<C>(static_cast<const C&>(c)));
    };
  if constexpr (!std::is_void_v<Base>) info->base = &RegisteredBase(typeid(Base), info->name);
  info->bind = [base = info->base](TypeMembers& members) {
    if constexpr (!std::is_void_v<Base>) {
      // Base members work on C through a pointer adjusted to Base.
      for (const FieldInfo& f : base->fields())
        members.fields.push_back({f.name, f.kind,
                                  [read = f.read](void* self, const Json& v, FieldReader& r) {
                                    read(static_cast<Base*>(static_cast<C*>(self)), v, r);
                                  },
                                  [remap = f.remap](void* self, const RefRemap& m) {
                                    remap(static_cast<Base*>(static_cast<C*>(self)), m);
                                  }});
      for (const OpInfo& op : base->ops())
        members.ops.push_back({op.name, op.arg, [invoke = op.invoke](void* self, const BoundArg& a) {
                                 invoke(static_cast<Base*>(static_cast<C*>(self)), a);
                               }});
      members.requiredPaths = base->requiredPaths();
    }
    if constexpr (HasClassBind<C>) {
      ClassBinder<C> binder(members);
      C::Bind(binder);
    }
  };
  return Add(std::move(info));
}

template <class S>
void FieldTraits<S, std::enable_if_t<BindableRecord<S>>>::Read(const Json& j, S& out, FieldReader& r) {
  if (!j.is_object()) {
    r.Error(detail::KindMismatch(j, "record"));
    return;
  }
  static const std::vector<FieldInfo> fields = [] {
    std::vector<FieldInfo> list;
    FieldBinder<S> binder(list);
    S::Bind(binder);
    return list;
  }();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* field = nullptr;
    for (const FieldInfo& f : fields)
      if (f.name == it.key()) field = &f;
    if (field) field->read(&out, it.value(), r);
    else r.Error("unknown field \"" + it.key() + "\" of a record");
  }
}

template <class S>
void FieldTraits<S, std::enable_if_t<BindableRecord<S>>>::Remap(S& record, const RefRemap& map) {
  std::vector<FieldInfo> fields;
  FieldBinder<S> binder(fields);
  S::Bind(binder);
  for (const FieldInfo& f : fields) f.remap(&record, map);
}

}  // namespace wd
