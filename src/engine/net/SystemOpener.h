#pragma once
#include <string>

namespace wd {

// Hands a checked https link to whatever shows it outside the game. On the desktop
// (SystemOpener.cpp) `program` runs with the link as its only argument; in the
// browser (SystemOpener.web.cpp) the link opens in a new tab and `program` has no
// meaning. False (logged) when it cannot.
class SystemOpener {
 public:
  static bool Open(const std::string& program, const std::string& url);
};

}  // namespace wd
