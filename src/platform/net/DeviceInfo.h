#pragma once
#include <filesystem>
#include <string>

namespace wd {

// Identity of this device: a random 128-bit id written as 32 lowercase hex digits,
// created once and kept in the file "device-id" of the storage folder.
class DeviceInfo {
 public:
  // Set by the engine at start-up (the persistent data folder); forgets a cached id.
  static void SetStorageFolder(std::filesystem::path folder);

  // Reads the id file, or creates it when it is missing, unreadable or corrupt.
  // Without a storage folder, or when the file cannot be written, the id lasts for
  // this run only (logged). The reference stays valid until SetStorageFolder.
  static const std::string& UniqueId();
};

}  // namespace wd
