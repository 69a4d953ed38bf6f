#pragma once
#include "FuzzSupport.h"
#include "GameRegistration.h"
#include "engine/scene/SceneChecker.h"

namespace wd::fuzz {

// The input as a scene or prefab file beside the game's own prefabs and
// pictures, read as --check-scenes reads it (which builds it as a load does).
inline int CheckSceneFile(const std::uint8_t* data, std::size_t size, const std::string& path, bool scene) {
  QuietLog();
  static const bool registered = (RegisterGameComponents(), true);
  (void)registered;
  UseFuzzAssetFolder();
  WriteFile(Scratch() / "assets" / path, data, size);
  SceneChecker::CheckOne(path, scene);
  return 0;
}

}  // namespace wd::fuzz
