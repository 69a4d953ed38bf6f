#pragma once
#include <functional>

namespace wd {

// Services that deliver work to the main thread once a frame, at the start of the
// frame (web results, camera pictures). The engine registers them when it starts.
class FrameServices {
 public:
  using Service = std::function<void(double frameTime)>;
  static void Add(Service service);
  static void Clear();
  static void Deliver(double frameTime);
};

}  // namespace wd
