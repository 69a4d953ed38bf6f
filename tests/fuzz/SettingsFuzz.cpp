/*
 * Loads the input as a settings file, then asks for the same keys as string, int and bool, so a
 * value is also read as a type it was not written in.
 */
#include "FuzzSupport.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  const std::filesystem::path file = wd::fuzz::Scratch() / "settings.json";
  wd::fuzz::WriteFile(file, data, size);
  wd::Settings::Load(file.string());
  wd::Settings::FirstScene();
  wd::Settings::PackageId();
  for (const char* key : {"probeUrl", "retries", "testAds", "a", ""}) {
    wd::Settings::GetString(key);
    wd::Settings::GetInt(key);
    wd::Settings::GetBool(key);
  }
  return 0;
}
