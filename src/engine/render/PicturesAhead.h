#pragma once
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace wd {

// The pictures a scene about to load will draw, decoded ahead on worker threads while
// the scene change plays. The renderer that draws the world makes their copies a few a
// frame as their pixels become ready (UploadAhead), so that the new scene's first frame
// has few copies left to make. Held weakly: the list keeps no picture alive. Cleared at
// the scene switch, when the new scene draws what is left itself.
class PicturesAhead {
 public:
  static void Set(const std::vector<TexturePtr>& pictures);
  static void Clear();
  // The pictures still listed (those gone are dropped), in the order they were listed.
  static std::vector<TexturePtr> Listed();
};

}  // namespace wd
