#pragma once
#include "platform/render/Texture.h"

namespace wd {

class DrawList;

// Draws a frame's commands into a canvas-sized picture off screen. The engine has no
// renderer of its own: the front end provides one (the SDL software renderer) and
// sets it for as long as it lives, so ScenePicture works in the window and headless.
class PictureDrawer {
 public:
  virtual ~PictureDrawer() = default;
  // Null (logged) when the picture cannot be drawn.
  virtual TexturePtr DrawPicture(const DrawList& list) = 0;
  // Frees the drawer's copies of pictures that released their pixels (at a scene
  // switch), which would otherwise stay until it next draws.
  virtual void FreeReleasedCopies() {}

  // The drawer in use; null when none was set.
  static PictureDrawer* Get();
  // Returns the previous one.
  static PictureDrawer* Set(PictureDrawer* drawer);

  // Sets a drawer for the scope's life, then puts the previous one back.
  class Scope {
   public:
    explicit Scope(PictureDrawer& drawer) : previous_(Set(&drawer)) {}
    ~Scope() { Set(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PictureDrawer* previous_;
  };
};

}  // namespace wd
