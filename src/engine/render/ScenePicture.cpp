/*
 * Turns a node's subtree into a texture: the tree is recorded as a draw list, which the registered
 * PictureDrawer then renders.
 */
#include "platform/render/ScenePicture.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/PictureDrawer.h"
#include "engine/render/TreeRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

PictureDrawer*& Drawer() {
  static PictureDrawer* drawer = nullptr;
  return drawer;
}

}  // namespace

PictureDrawer* PictureDrawer::Get() { return Drawer(); }
// Returns the drawer that was set before, so a caller can put it back; passing null unregisters
// the current one.
PictureDrawer* PictureDrawer::Set(PictureDrawer* drawer) { return std::exchange(Drawer(), drawer); }

TexturePtr ScenePicture::Take(Node& root, std::span<const Node* const> leaveOut) {
  PictureDrawer* drawer = PictureDrawer::Get();
  if (!drawer) {
    Log::Error("ScenePicture: no picture of \"" + root.Path() + "\": this front end draws no pictures");
    return nullptr;
  }
  DrawList list;
  TreeRenderer::Draw(root, leaveOut, list);
  return drawer->DrawPicture(list);
}

}  // namespace wd
