/*
 * Finds the face by searching the scene's roots in turn and taking the first match; a miss logs an
 * error.
 */
#include "spa/TreatedFace.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {

TreatedFace* TreatedFace::InScene() {
  for (Node* root : Scene::Roots())
    if (auto* face = root->GetComponentInChildren<TreatedFace>(true)) return face;
  Log::Error("TreatedFace: no spa controller in \"" + Scene::name() + "\"; the tools leave the face alone");
  return nullptr;
}

}  // namespace wd
