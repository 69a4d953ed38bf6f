#pragma once
#include <functional>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/core/Object.h"

namespace wd {

class Node;
struct BoundCall;

// What a field needs from the loader while it reads scene data: asset lookups,
// node paths resolved once the whole tree exists, and error reporting with the
// file, node and field in the message.
//
// ResolveNode and ResolveCall are deferred: the reader keeps the `assign` callback
// (which holds the address of the field it fills) and the address of `call` until
// the whole tree is built, then resolves them all at once. Those raw addresses stay
// valid because of how a tree is built:
//   - the tree is built off-world and resolved before anything else sees it: no
//     lifecycle hook runs and nothing is destroyed in between;
//   - nodes and components live on the heap, owned through unique_ptr, so adding
//     children, components and roots never moves them;
//   - each field of a component is read exactly once (a prefab and its overrides
//     are merged as data before any component is made);
//   - containers are sized before their elements are read (std::vector, Event's
//     calls), and nothing grows them afterwards.
// A field type must therefore hand out only addresses inside the object it was
// given (never of a temporary it copies from), and must not resize a container
// after reading elements into it.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual void Error(const std::string& message) = 0;
  // `assign` runs after the tree is built, with the node or null (an error is logged for null).
  virtual void ResolveNode(const std::string& path, std::function<void(Node*)> assign) = 0;
  virtual void ResolveCall(const std::string& text, BoundCall& call) = 0;
  virtual SpritePtr Sprite(const std::string& path) = 0;
  virtual TexturePtr Texture(const std::string& path) = 0;
  virtual AudioClipPtr AudioClip(const std::string& path) = 0;
  virtual FontPtr Font(const std::string& path) = 0;
  virtual PrefabPtr Prefab(const std::string& path) = 0;
};

// Maps references of an original subtree to its copy (Node::Instantiate).
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  // The copy of the object with this id, or null when the object is outside the copied subtree.
  virtual Object* Map(ObjectId id) const = 0;
};

}  // namespace wd
