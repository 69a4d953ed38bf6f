#pragma once
#include <cstddef>
#include <string>

namespace wd {

// Warms the asset cache for a file that is about to be built: reads the JSON file at
// an asset path and every JSON file it names (prefabs, data files, animation
// controllers, and theirs), and puts each PNG picture they name in the cache with
// its decoding queued for the worker threads (AssetCache::PrefetchTexture). A build
// of the file a little later then finds its pictures decoded instead of waiting for
// them in its first drawn frame. Main thread only, like every asset load; the
// decoding is what runs on the workers. Nothing is logged: a file or picture that
// cannot be read is left for the build to report.
class AssetPrefetch {
 public:
  // The most JSON files one prefetch reads, each once.
  static constexpr std::size_t kMaxFiles = 256;

  static void FromFile(const std::string& path);
};

}  // namespace wd
