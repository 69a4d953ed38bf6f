/*
 * Walks JSON files breadth first from one path, queueing the pictures they name; `files` grows as
 * it is read.
 */
#include "engine/assets/AssetPrefetch.h"

#include <set>
#include <string_view>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Json.h"

namespace wd {
namespace {

// The text must be longer than the ending, so a bare ".png" does not count.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::vector<std::string> AssetPrefetch::FromFile(const std::string& path) {
  std::vector<std::string> files{path};
  std::set<std::string, std::less<>> seen{path};
  std::vector<std::string> pictures;
  // Indexed because the callback appends to `files`. `seen` ends cycles between files that name
  // each other. The starting file is read even under kCatalogueFolder.
  for (std::size_t i = 0; i < files.size() && i < kMaxFiles; ++i) {
    Json document;
    if (!Assets::ReadJson(files[i], document, nullptr)) continue;
    ForEachString(document, [&](const std::string& text) {
      if (EndsWith(text, ".png")) {
        AssetCache::PrefetchTexture(text);
        pictures.push_back(text);
      } else if (EndsWith(text, ".json") && !text.starts_with(kCatalogueFolder) && seen.insert(text).second) {
        files.push_back(text);
      }
    });
  }
  return pictures;
}

}  // namespace wd
