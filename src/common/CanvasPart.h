#pragma once
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {

// The component T on the node at `path` below the scene's root "Canvas" (a figure,
// the item list's content); null, logged as a missing `what`, when there is none.
template <class T>
T* CanvasPart(std::string_view path, std::string_view what) {
  Node* node = Scene::FindPath("Canvas/" + std::string(path));
  T* part = node ? node->GetComponent<T>() : nullptr;
  if (!part) Log::Error(std::string(what) + ": none at \"Canvas/" + std::string(path) + "\" in \"" + Scene::name() + "\"");
  return part;
}

}  // namespace wd
