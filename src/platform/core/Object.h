#pragma once
#include <cstdint>

namespace wd {

// A generation-checked handle to a live engine object. Slots are reused, the
// generation is not: a handle to a destroyed object resolves to null forever.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(ObjectId a, ObjectId b) = default;
};

// Base of nodes and components: registers itself in the object table on
// construction (copies get a fresh id) and unregisters when destroyed or
// invalidated, so that every Ref to it turns null.
class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  // True from Destroy() on: the object still exists until the end of the frame
  // but no handle resolves to it any more.
  bool destroyed() const { return destroyed_; }

  static Object* Resolve(ObjectId id);

 protected:
  // Drops the object from the handle table (at Destroy(), before it is freed).
  void Invalidate();

 private:
  ObjectId id_;
  bool destroyed_ = false;
};

// A weak, typed reference to a node or component. Safe to keep across frames:
// it returns null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}  // NOLINT: implicit by design
  Ref& operator=(T* object) {
    id_ = object ? object->id() : ObjectId{};
    return *this;
  }
  T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
};

}  // namespace wd
