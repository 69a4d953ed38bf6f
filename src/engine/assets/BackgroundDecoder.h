#pragma once
#include <filesystem>
#include <memory>

#include "platform/render/Texture.h"

namespace wd {

// Decodes the game's PNG art on the engine's worker threads (WorkerPool). Queue() hands back the pending
// pixels of one file; a texture made from them takes the picture when it first
// needs it: at once when a worker has finished it, after waiting when a worker is
// on it, or by decoding it on the spot when none has started. Each file is decoded
// once. Pictures whose textures are gone before their turn are never decoded.
// Decoding failures are logged by the thread that takes the picture. Pending pixels
// made by Later() wait unqueued until they are needed or hurried (a picture that may
// never be shown, such as a catalogue's item), and every pending picture can be made
// again after its texture released its pixels (PendingPixels::Again).
class BackgroundDecoder {
 public:
  static std::shared_ptr<PendingPixels> Queue(const std::filesystem::path& path);
  static std::shared_ptr<PendingPixels> Later(const std::filesystem::path& path);
  // How many worker threads decode, and run the other background work (0: pictures
  // are decoded only when first needed).
  static void SetWorkerCount(int count);
  static int WorkerCount();
  // Runs every queued job (pictures above all) now, on this thread and the workers.
  static void FinishQueued();
};

}  // namespace wd
