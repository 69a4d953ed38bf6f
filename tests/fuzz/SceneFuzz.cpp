/*
 * Checks the input as a whole scene file, not a prefab.
 */
#include "SceneFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wd::fuzz::CheckSceneFile(data, size, "fuzz/Scene.json", /*scene=*/true);
}
