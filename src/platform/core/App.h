#pragma once
#include <string>

namespace wd {

// The running application.
class App {
 public:
  static void Quit();
  static bool quitRequested();
  static std::string PackageId();   // from the build settings
  static std::string DeviceUniqueId();
  static bool headless();
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();
  // Screen sleep time-out in seconds; a negative value means never sleep.
  static void SetSleepTimeout(int seconds);
  static bool OpenUrl(const std::string& url);
};

}  // namespace wd
