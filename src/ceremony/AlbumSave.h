#pragma once
#include "platform/render/Texture.h"

namespace wd {

// Adds a picture to the album without stalling the frames: the picture is handed
// over whole, and a worker thread encodes it and its thumbnail and writes them
// (Album::Add). The save finishes by the next frame's start in headless runs and
// before the components of a newly loaded scene start, so the home screen finds
// the new picture (BackgroundJob).
class AlbumSave {
 public:
  // Starts adding `picture` (joining an earlier save first).
  static void Start(TexturePtr picture);
  // Waits for the running save, if any, and writes its log lines.
  static void Join();
  static bool Running();
};

}  // namespace wd
