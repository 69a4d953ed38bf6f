/*
 * Holds one process-wide list of weak texture references: Set replaces it whole, and Listed prunes
 * the dead entries while it turns the rest into owning pointers.
 */
#include "engine/render/PicturesAhead.h"

namespace wd {
namespace {

std::vector<std::weak_ptr<Texture>>& List() {
  static std::vector<std::weak_ptr<Texture>> list;
  return list;
}

}  // namespace

void PicturesAhead::Set(const std::vector<TexturePtr>& pictures) { List().assign(pictures.begin(), pictures.end()); }

void PicturesAhead::Clear() { List().clear(); }

std::vector<TexturePtr> PicturesAhead::Listed() {
  std::vector<TexturePtr> listed;
  std::erase_if(List(), [&listed](const std::weak_ptr<Texture>& picture) {
    TexturePtr texture = picture.lock();
    if (!texture) return true;
    // The lock that proved the picture alive moves on to the caller.
    listed.push_back(std::move(texture));
    return false;
  });
  return listed;
}

}  // namespace wd
