/*
 * Gives the device a random id that outlives the process by keeping it in a small file. The first
 * UniqueId call reads that file or, when it holds no usable id, makes a new id and writes it back;
 * later calls answer from the shared state. Read and write failures are logged and still leave the
 * caller with an id, which then may not survive a restart.
 */
#include "platform/net/DeviceInfo.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

constexpr const char* kFileName = "device-id";
constexpr std::size_t kIdDigits = 32;  // 128 bits
constexpr std::uintmax_t kMaxFileBytes = 64;

struct DeviceInfoState {
  std::filesystem::path folder;
  std::string id;  // empty until first asked for
};

DeviceInfoState& State() {
  static DeviceInfoState state;
  return state;
}

std::string NewId() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  // Each 32-bit word yields eight digits, lowest four bits first: 0x1234abcd appends "dcba4321".
  // Four words fill the id exactly; a kIdDigits that is not a multiple of 8 would overshoot and
  // fail IsValidId.
  while (id.size() < kIdDigits) {
    std::uint32_t word = entropy();
    for (int i = 0; i < 8; ++i, word >>= 4) id += kHex[word & 0xf];
  }
  return id;
}

// Accepts only what NewId can produce, so uppercase hex digits are refused too.
bool IsValidId(std::string_view id) {
  if (id.size() != kIdDigits) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The stored id, tolerating a trailing newline from hand editing; nullopt when the
// file is missing (silently) or unusable (logged).
std::optional<std::string> ReadStoredId(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  // An id file is one short line; a big one is not worth reading to find that out.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // When the size cannot be read, the check is skipped and the read below decides.
  if (!error && size > kMaxFileBytes) {
    Log::Error("Device id file '" + file.string() + "' is corrupt; making a new device id");
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> bytes = AtomicFile::Read(file, kMaxFileBytes);
  if (!bytes) {
    Log::Error("Device id file '" + file.string() + "' is unreadable; making a new device id");
    return std::nullopt;
  }
  std::string id(bytes->begin(), bytes->end());
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  if (!IsValidId(id)) {
    Log::Error("Device id file '" + file.string() + "' is corrupt; making a new device id");
    return std::nullopt;
  }
  return id;
}

void StoreId(const std::filesystem::path& folder, const std::string& id) {
  std::error_code error;
  // The error is ignored here because a folder that could not be made shows up as a failed write
  // below.
  std::filesystem::create_directories(folder, error);
  const std::string line = id + "\n";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
  if (!AtomicFile::Write(folder / kFileName, std::span<const std::uint8_t>(bytes, line.size()))) {
    Log::Error("Device id could not be saved in '" + folder.string() + "'; it lasts for this run only");
  }
}

std::string LoadOrCreateId(const std::filesystem::path& folder) {
  if (folder.empty()) {
    Log::Error("Device id: no storage folder set; the id lasts for this run only");
    return NewId();
  }
  if (std::optional<std::string> stored = ReadStoredId(folder / kFileName)) return *stored;
  std::string id = NewId();
  // This also replaces a corrupt file, so the next run finds a valid id.
  StoreId(folder, id);
  return id;
}

}  // namespace

void DeviceInfo::SetStorageFolder(std::filesystem::path folder) {
  DeviceInfoState& s = State();
  s.folder = std::move(folder);
  // Clearing the cached id makes the next UniqueId call consult the new folder. References
  // returned earlier point at this same string and see the change.
  s.id.clear();
}

const std::string& DeviceInfo::UniqueId() {
  DeviceInfoState& s = State();
  if (s.id.empty()) s.id = LoadOrCreateId(s.folder);
  return s.id;
}

}  // namespace wd
