#pragma once

namespace wd {

// Whether the device reports any network connection. On the desktop this is a
// setting (default: reachable) that the script runner's "net online|offline" flips.
class Network {
 public:
  static bool Reachable();
  static void SetReachable(bool reachable);
};

}  // namespace wd
