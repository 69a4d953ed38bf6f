#pragma once
#include "platform/net/WebCamDevice.h"
#include "platform/render/Texture.h"

namespace wd {

// Where a playing WebCamTexture's pictures come from. On the desktop
// (CameraFeed.cpp) the cameras are simulated: scrolling colour bars, tinted so that
// the front and back cameras look different. In the browser (CameraFeed.web.cpp)
// the camera comes through the browser's camera permission, the front or back one
// by its facing; a camera refused or absent shows nothing, as no camera does.
class CameraFeed {
 public:
  // Whether this device can have cameras at all (the browser: it offers camera access).
  static bool Available();

  explicit CameraFeed(const WebCamDevice& device);
  ~CameraFeed();
  CameraFeed(const CameraFeed&) = delete;
  CameraFeed& operator=(const CameraFeed&) = delete;

  // Draws the camera's picture `seconds` after it started into the whole of
  // `texture`; false (the texture untouched) while there is none.
  bool Draw(Texture& texture, double seconds);

 private:
  WebCamDevice device_;
  int id_ = 0;  // the browser's stream
};

}  // namespace wd
