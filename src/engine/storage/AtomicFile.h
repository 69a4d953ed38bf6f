#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wd {

// Whole-file reads and crash-safe whole-file replacement for the engine's
// persistent files (preference store, data folder) and the files it reads
// from the asset folder. Every system call goes through FileCalls.
//
// Write() never modifies the target in place: the bytes go to "<path>.tmp",
// which is flushed to disk before it is renamed over the target, and the
// folder is synced so the rename itself survives a power cut. A crash or a
// failure at any step leaves the previous file intact.
class AtomicFile {
 public:
  // How a read ended. Only Read (the whole file, within the size limit) gives
  // bytes; Failed is a failure of the system (EIO, EMFILE) that says nothing
  // about the file's content.
  enum class Outcome { Read, Missing, Failed, TooLarge, NotAFile };
  struct Contents {
    Outcome outcome = Outcome::Missing;
    std::vector<std::uint8_t> bytes;
    std::string why;  // for every outcome but Read and Missing
  };

  // Every failure is logged with the path and the system's reason.
  static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  // Reads a regular file of at most maxBytes; the size is checked before any
  // byte is read. Logs nothing.
  static Contents Load(const std::filesystem::path& path, std::size_t maxBytes);
  // Load() for callers that only need the bytes: nullopt when the file is
  // missing (silently) or unreadable, too large or no file (logged).
  static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxBytes);

  // Makes renames, links and unlinks inside `folder` durable.
  static bool SyncFolder(const std::filesystem::path& folder);

  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace wd
