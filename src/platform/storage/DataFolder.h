#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// Files in the app's persistent data folder, addressed by plain file name:
// "Blush.png", or "/Blush.png" as it reads when joined to Path(), or by a plain
// name inside one folder of the data folder ("album/0001.png"), which a write
// creates when it is missing. A name that could reach outside (containing "..",
// a second folder level, a backslash or a NUL) and the empty name are refused
// with an error line.
class DataFolder {
 public:
  // The folder's path without a trailing slash.
  static std::string Path();
  // Whether files are kept. False in a session whose data folder could not be
  // used (said once in the log at start-up): every file then reads as missing and
  // every write and delete fails, quietly.
  static bool Keeps();
  // Whether a regular file of that name exists.
  static bool Exists(std::string_view name);
  // nullopt when the file is missing (silently), unreadable or larger than
  // maxBytes (logged; the size is checked before anything is read).
  static std::optional<std::vector<std::uint8_t>> ReadAll(std::string_view name, std::size_t maxBytes);
  // Replaces the file whole; a crash or failure keeps the previous file.
  static bool WriteAll(std::string_view name, std::span<const std::uint8_t> bytes);
  // True when the file is gone afterwards, including when it never existed.
  static bool Delete(std::string_view name);
  // The names of the regular files directly in `folder` (a plain name, such as
  // "album"), sorted; empty when the folder is missing (silently) or cannot be
  // read (logged).
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace wd
