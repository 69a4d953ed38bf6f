#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/AssetCache.h"
#include "platform/core/Log.h"

// Shared set-up of the fuzz targets: every target reads one input through one
// reader of outside data and must neither crash, hang nor leak on any input.
namespace wd::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Error lines are the expected answer to bad input; printing them would only
// slow the fuzzer down.
inline void QuietLog() {
  static const bool done = [] {
    Log::SetEcho(false);
    Log::SetSink([](LogLevel, std::string_view) {});
    return true;
  }();
  (void)done;
}

// A scratch folder of this process, in memory where the system offers it.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::filesystem::path made = base / ("wd-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
}

// An asset folder whose subfolders are the game's own (linked), plus "fuzz/"
// for the input, so that a fuzzed scene can include the real prefabs and
// pictures, and a fuzzed prefab can include itself.
inline void UseFuzzAssetFolder() {
  static const bool done = [] {
    const std::filesystem::path root = Scratch() / "assets";
    std::filesystem::create_directories(root / "fuzz");
    for (const auto& entry : std::filesystem::directory_iterator(WD_ASSET_DIR))
      if (entry.is_directory()) std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    AssetCache::SetRoot(root.string());
    return true;
  }();
  (void)done;
}

}  // namespace wd::fuzz
