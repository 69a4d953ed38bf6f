#include "FuzzSupport.h"
#include "ads/Item.h"
#include "ads/MoreGames.h"

// The input is the more-games service's answer: read as the pop-up reads it, and
// every app's link checked as a click on its entry checks it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  std::string why;
  const std::optional<wd::MoreGames> games = wd::ReadMoreGames(wd::fuzz::Text(data, size), &why);
  if (!games) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  for (const wd::Datum& app : games->data)
    if (wd::IsOpenableStoreLink(app.url) && app.url.rfind("https://", 0) != 0) __builtin_trap();
  return 0;
}
