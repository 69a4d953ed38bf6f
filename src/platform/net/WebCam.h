#pragma once
#include <vector>

#include "platform/net/WebCamDevice.h"

namespace wd {

// The cameras of the device. A desktop build has no real camera and offers simulated
// ones: "Front Camera" and "Back Camera", in that order. The browser offers the same
// two names for the cameras it reaches by facing, or none when it gives no camera
// access at all.
class WebCam {
 public:
  static constexpr int kMaxSimulatedDevices = 2;

  static std::vector<WebCamDevice> Devices();
  // How many of the simulated cameras exist (0..2, default 2), for tests and scripts.
  static void SetSimulatedDeviceCount(int count);
};

}  // namespace wd
