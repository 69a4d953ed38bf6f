#include "platform/net/LinkOpener.h"

#include "engine/net/ParentalGate.h"
#include "engine/net/SystemOpener.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

#ifdef __APPLE__
constexpr const char* kDefaultOpener = "open";
#else
constexpr const char* kDefaultOpener = "xdg-open";
#endif

struct LinkOpenerState {
  bool headless = false;
  std::string lastOpened;
  std::string opener = kDefaultOpener;
};

LinkOpenerState& State() {
  static LinkOpenerState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// An https link with a host part and no blanks or control characters: the opener
// receives it as one argument, and anything that could pass for a second one is refused.
bool IsWebLink(std::string_view url) {
  if (!StartsWithNoCase(url, "https://")) return false;
  const std::string_view rest = url.substr(8);
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

// Waits for the opener on a detached thread so that it never lingers as a zombie;
// waiting on its own pid leaves other children to whoever started them.
}  // namespace

bool LinkOpener::Open(std::string_view url) {
  if (!IsWebLink(url)) {
    Log::Error("Refusing to open URL (only https links are allowed): " + Log::Printable(url));
    return false;
  }
  const std::string link(url);
  if (ParentalGate::Enabled()) {
    ParentalGate::Ask("opening " + link, [link](bool granted) {
      if (granted) OpenNow(link);
    });
    return true;
  }
  return OpenNow(link);
}

bool LinkOpener::OpenNow(const std::string& link) {
  LinkOpenerState& s = State();
  if (s.headless) {
    Log::Info("Open URL: " + Log::Printable(link));
    s.lastOpened = link;
    return true;
  }
  if (!SystemOpener::Open(s.opener, link)) return false;
  s.lastOpened = link;
  return true;
}

void LinkOpener::SetHeadless(bool headless) { State().headless = headless; }
bool LinkOpener::Headless() { return State().headless; }
const std::string& LinkOpener::LastOpened() { return State().lastOpened; }
void LinkOpener::SetOpenerProgram(std::string program) { State().opener = std::move(program); }

}  // namespace wd
