#include "FuzzSupport.h"
#include "engine/storage/PrefStore.h"

// The input is the store file as found at start-up: opening it, reading every
// key and committing must work whatever it holds, and a commit must read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  const std::filesystem::path folder = wd::fuzz::Scratch() / "prefs";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.json";
  wd::fuzz::WriteFile(file, data, size);
  {
    wd::PrefStore store(file);
    store.SetInt("appStartedNumber", store.GetInt("appStartedNumber") / 2 + 1);
    const std::string unlocked = store.GetString("GirlDressesUnlocked");
    store.SetString("GirlDressesUnlocked", unlocked + "1,");
    if (!store.Commit()) __builtin_trap();
    wd::PrefStore reopened(file);
    if (reopened.GetString("GirlDressesUnlocked") != unlocked + "1,") __builtin_trap();
  }
  return 0;
}
