#include "platform/core/Object.h"

#include <vector>

namespace wd {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Main-thread only, like everything that touches nodes and components.
struct ObjectTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;

  ObjectId Add(Object* object) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
  }

  void Remove(ObjectId id) {
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free.push_back(id.index);
  }

  Object* Resolve(ObjectId id) const {
    if (!id || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
};

// Never destroyed: objects held by other statics (cached prefabs) may be freed
// after it would otherwise be, at exit.
ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable;
  return *table;
}

}  // namespace

Object::Object() : id_(Table().Add(this)) {}
Object::Object(const Object&) : id_(Table().Add(this)) {}
Object::~Object() { Invalidate(); }

void Object::Invalidate() {
  if (destroyed_) return;
  destroyed_ = true;
  Table().Remove(id_);
}

Object* Object::Resolve(ObjectId id) { return Table().Resolve(id); }

}  // namespace wd
