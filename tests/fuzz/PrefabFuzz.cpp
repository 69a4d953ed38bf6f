#include "SceneFileFuzz.h"

// The prefab may include itself: it is "fuzz/Prefab.json".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wd::fuzz::CheckSceneFile(data, size, "fuzz/Prefab.json", /*scene=*/false);
}
