/*
 * Keeps the two-number manifest that decides which generation of make-up files counts. Committed
 * parses it, Readable chooses between its two generations by which files exist, and Next gives the
 * number to write. Commit comes last in a save, since its single write turns the new files into
 * the current set.
 */
#include "shell/MakeUpSet.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "shell/MakeUpFiles.h"

namespace wd {
namespace {

// "4 3" and a line end: a manifest is a few bytes; anything longer is not ours.
constexpr std::size_t kMaxManifestBytes = 64;

// Takes a number off the front of `text` and leaves the rest for the caller.
bool ParseNumber(std::string_view& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value < -1) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool Parse(std::string_view text, MakeUpSet& set) {
  if (!ParseNumber(text, set.current) || set.current < 1 || !text.starts_with(' ')) return false;
  text.remove_prefix(1);
  // Accepts "4 3" and "1 0", with or without the line end; refuses "3 3" and "4 3 2".
  return ParseNumber(text, set.previous) && set.previous < set.current && (text.empty() || text == "\n");
}

}  // namespace

MakeUpSet MakeUpSet::Committed() {
  if (!DataFolder::Exists(kManifest)) return {};
  const auto bytes = DataFolder::ReadAll(kManifest, kMaxManifestBytes);
  MakeUpSet set;
  if (bytes && Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), set)) return set;
  Log::Error("Make-up set " + std::string(kManifest) + " is damaged; the make-up reads as never saved");
  // Fresh defaults, not `set`, which a failed Parse may have partly filled: "4 x" leaves current
  // at 4.
  return {};
}

bool MakeUpSet::Commit(int generation, int replaced) {
  const std::string text = std::to_string(generation) + " " + std::to_string(replaced) + "\n";
  return DataFolder::WriteAll(kManifest, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string MakeUpSet::FileOf(std::string_view name, int generation) {
  if (generation == 0) return std::string(name);
  // The name must hold a dot; the number goes before the last one.
  const std::size_t dot = name.rfind('.');
  return std::string(name.substr(0, dot)) + "." + std::to_string(generation) + std::string(name.substr(dot));
}

bool MakeUpSet::Complete(int generation) {
  return generation >= 0 && std::all_of(MakeUpFiles::kAll.begin(), MakeUpFiles::kAll.end(), [generation](std::string_view name) {
           return DataFolder::Exists(FileOf(name, generation));
         });
}

int MakeUpSet::Readable() const {
  if (current == 0 || Complete(current)) return current;
  return Complete(previous) ? previous : current;
}

// Without a manifest this is 1, so a save never writes over the plain names.
int MakeUpSet::Next() const { return std::max(current, previous) + 1; }

}  // namespace wd
