// The browser's variant of SystemOpener: the link opens in a new tab, with no
// handle back to the game's page.
#include "engine/net/SystemOpener.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace wd {
namespace {

EM_JS(void, wd_open_in_new_tab, (const char* urlText), {
  window.open(UTF8ToString(urlText), "_blank", "noopener,noreferrer");
});

}  // namespace

bool SystemOpener::Open(const std::string&, const std::string& url) {
  // With "noopener" the browser hands back no window even when the tab opened, so
  // whether a pop-up blocker stopped it cannot be told.
  wd_open_in_new_tab(url.c_str());
  Log::Info("Open URL in a new tab: " + Log::Printable(url));
  return true;
}

}  // namespace wd
