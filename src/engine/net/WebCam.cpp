/*
 * Reports the simulated cameras: the leading entries of a fixed table, cut to a count that can be
 * changed while the game runs.
 */
#include "platform/net/WebCam.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/net/CameraFeed.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

int& SimulatedDeviceCount() {
  static int count = WebCam::kMaxSimulatedDevices;
  return count;
}

}  // namespace

std::vector<WebCamDevice> WebCam::Devices() {
  static const std::array<WebCamDevice, kMaxSimulatedDevices> kSimulated{{
      {"Front Camera", true},
      {"Back Camera", false},
  }};
  if (!CameraFeed::Available()) return {};
  // A count of 1 lists only "Front Camera" and 0 gives an empty list. The clamp in
  // SetSimulatedDeviceCount keeps this end iterator inside the array.
  return {kSimulated.begin(), kSimulated.begin() + SimulatedDeviceCount()};
}

void WebCam::SetSimulatedDeviceCount(int count) {
  int clamped = std::clamp(count, 0, kMaxSimulatedDevices);
  if (clamped != count) {
    Log::Error("WebCam: simulated camera count " + std::to_string(count) + " is outside 0.." +
               std::to_string(kMaxSimulatedDevices) + ", using " + std::to_string(clamped));
  }
  SimulatedDeviceCount() = clamped;
}

}  // namespace wd
