#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// Warms the asset cache for a file that is about to be built: reads the JSON file at
// an asset path and every JSON file it names (prefabs, animation controllers, and
// theirs), and puts each PNG picture they name in the cache with its decoding queued
// for the worker threads (AssetCache::PrefetchTexture). A build of the file a little
// later then finds its pictures decoded instead of waiting for them in its first
// drawn frame. Catalogues (the files under kCatalogueFolder) are not followed: a
// catalogue names every item of its lists, and an item is decoded when it is shown. Main thread only, like every asset load; the
// decoding is what runs on the workers. Nothing is logged: a file or picture that
// cannot be read is left for the build to report.
class AssetPrefetch {
 public:
  // The most JSON files one prefetch reads, each once.
  static constexpr std::size_t kMaxFiles = 256;

  static constexpr std::string_view kCatalogueFolder = "data/";

  // The asset paths of the pictures named, in document order (repeats included).
  static std::vector<std::string> FromFile(const std::string& path);
};

}  // namespace wd
