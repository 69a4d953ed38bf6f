#include "FuzzSupport.h"
#include "GameRegistration.h"
#include "engine/scene/SceneChecker.h"

// The input is a prefab file beside the game's own prefabs and pictures, read as
// --check-scenes reads it (which builds it as a prefab load does; it may include itself).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  static const bool registered = (wd::RegisterGameComponents(), true);
  (void)registered;
  wd::fuzz::UseFuzzAssetFolder();
  wd::fuzz::WriteFile(wd::fuzz::Scratch() / "assets/fuzz/Prefab.json", data, size);
  wd::SceneChecker::CheckOne("fuzz/Prefab.json", /*scene=*/false);
  return 0;
}
