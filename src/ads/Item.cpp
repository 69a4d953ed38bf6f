/*
 * Fills a promotional card from an app's image address, name and link: Set starts the download,
 * and Fill applies the picture, label and click action once it succeeds.
 */
#include "ads/Item.h"

#include "platform/core/Log.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/Web.h"
#include "platform/render/RawImage.h"
#include "platform/render/Text.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace wd {

bool IsOpenableStoreLink(const std::string& link) {
  constexpr std::string_view kScheme = "https://";
  if (link.rfind(kScheme, 0) != 0) return false;
  // The host ends at the first slash, question mark or hash: one at position 20 leaves 12
  // characters after the 8 of the scheme. Without one, substr takes the rest.
  const std::string host = link.substr(kScheme.size(), link.find_first_of("/?#", kScheme.size()) - kScheme.size());
  return !host.empty() && host.find_first_of(" @\\") == std::string::npos;
}

void Item::Bind(ClassBinder<Item>& b) {
  b.Field("m_ItemName", &Item::m_ItemName)
      .Field("m_ItemClick", &Item::m_ItemClick)
      .Field("m_ItemImage", &Item::m_ItemImage);
}

void Item::Set(const std::string& imageURL, const std::string& i_itemName, const std::string& i_applink) {
  App app{imageURL, i_itemName, i_applink};
  // Repeating the app still being fetched keeps that download; a different app replaces it.
  if (downloading_ && app == fillingApp_) return;
  StopSequence(filling_);
  fillingApp_ = app;
  downloading_ = true;
  filling_ = StartSequence(Fill(std::move(app)));
}

Sequence Item::Fill(App app) {
  WebFetch fetch;
  fetch.url = app.imageURL;
  fetch.texture = true;
  fetch.limits.maxResponseBytes = kIconMaxBytes;
  WebRequestPtr request = Web::Fetch(fetch);
  co_await WaitForRequest(request);
  // Cleared before the result is checked, so a failed app can be requested again.
  downloading_ = false;
  if (request->result() != WebResult::Success) {
    Log::Error(Log::Printable(request->error()));
    co_return;
  }
  if (RawImage* image = m_ItemImage.get()) image->SetTexture(request->texture());
  if (Text* label = m_ItemName.get()) label->SetText(app.name);
  Button* button = m_ItemClick.get();
  if (!button) co_return;
  // Without this, a reused card would also open its previous app's link.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([link = app.link] {
    if (IsOpenableStoreLink(link)) LinkOpener::Open(link);
    else Log::Error("More games: the link \"" + Log::Printable(link) + "\" is not an https address with a host; not opened");
  });
}

}  // namespace wd
