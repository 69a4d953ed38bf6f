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
  const std::string host = link.substr(kScheme.size(), link.find_first_of("/?#", kScheme.size()) - kScheme.size());
  return !host.empty() && host.find_first_of(" @\\") == std::string::npos;
}

void Item::Bind(ClassBinder<Item>& b) {
  b.Field("m_ItemName", &Item::m_ItemName)
      .Field("m_ItemClick", &Item::m_ItemClick)
      .Field("m_ItemImage", &Item::m_ItemImage);
}

void Item::Set(const std::string& imageURL, const std::string& i_itemName, const std::string& i_applink) {
  StopSequence(filling_);
  filling_ = StartSequence(Fill(imageURL, i_itemName, i_applink));
}

Sequence Item::Fill(std::string imageURL, std::string name, std::string link) {
  WebFetch fetch;
  fetch.url = imageURL;
  fetch.texture = true;
  fetch.limits.maxResponseBytes = kIconMaxBytes;
  WebRequestPtr request = Web::Fetch(fetch);
  co_await WaitForRequest(request);
  if (request->result() != WebResult::Success) {
    Log::Error(Log::Printable(request->error()));
    co_return;
  }
  if (RawImage* image = m_ItemImage.get()) image->SetTexture(request->texture());
  if (Text* label = m_ItemName.get()) label->SetText(name);
  Button* button = m_ItemClick.get();
  if (!button) co_return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([link] {
    if (IsOpenableStoreLink(link)) LinkOpener::Open(link);
    else Log::Error("More games: the link \"" + Log::Printable(link) + "\" is not an https address with a host; not opened");
  });
}

}  // namespace wd
