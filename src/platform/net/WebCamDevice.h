#pragma once
#include <string>

namespace wd {

// A camera the device offers, as listed by WebCam::Devices().
struct WebCamDevice {
  std::string name;
  bool frontFacing = false;
  friend bool operator==(const WebCamDevice&, const WebCamDevice&) = default;
};

}  // namespace wd
