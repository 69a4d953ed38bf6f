#pragma once
#include <string>
#include <string_view>

namespace wd {

// Opens web links in the system's browser or store app. Only https://
// links are accepted; anything else is refused with an error line, so data files
// cannot make the game open local files or run other URL handlers. With the setting
// "parentalGate" on, a grown-up must first answer the parental gate; the link
// opens only after a correct answer.
class LinkOpener {
 public:
  // Returns whether the link was handed to the system opener (or, headless,
  // recorded), or to the parental gate. Does not wait for the opener to finish.
  static bool Open(std::string_view url);

  // Headless: log "Open URL: <url>" and record the link instead of launching anything.
  static void SetHeadless(bool headless);
  static bool Headless();
  // The last link accepted by Open, for tests and scripts.
  static const std::string& LastOpened();

  // Program run with the link as its only argument (looked up in PATH); defaults to
  // the desktop's standard opener.
  static void SetOpenerProgram(std::string program);

 private:
  static bool OpenNow(const std::string& link);
};

}  // namespace wd
