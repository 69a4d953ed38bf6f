#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace wd {

// Whole-file reads and crash-safe whole-file replacement for the engine's
// persistent files (preference store, data folder).
//
// Write() never modifies the target in place: the bytes go to "<path>.tmp",
// which is flushed to disk before it is renamed over the target, and the
// folder is synced so the rename itself survives a power cut. A crash or a
// failure at any step leaves the previous file intact.
class AtomicFile {
 public:
  // Every failure is logged with the path and the system's reason.
  static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  // Returns nullopt when the file is missing (silently) or unreadable (logged).
  static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path);

  // Makes renames, links and unlinks inside `folder` durable.
  static bool SyncFolder(const std::filesystem::path& folder);

  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace wd
