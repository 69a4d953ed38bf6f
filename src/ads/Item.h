#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wd {

class Button;
class RawImage;
class Text;
template <class C>
class ClassBinder;

// One entry of the more-games pop-up: the app's icon, its name and a button over
// the entry that opens the app's store page.
class Item : public Component {
 public:
  static constexpr std::size_t kIconMaxBytes = 256u << 10;

  Ref<Text> m_ItemName;
  Ref<Button> m_ItemClick;
  Ref<RawImage> m_ItemImage;

  static void Bind(ClassBinder<Item>& b);

  // Downloads the icon and, once it has arrived, shows it with the name and makes
  // the button open `i_applink`. A failed download is logged and leaves the entry
  // as it was. Only the latest app applies: a download still under way for another
  // app is dropped, so a late icon never brings back an app that moved on, while
  // one for the same app keeps coming, however often the entry is refilled.
  void Set(const std::string& imageURL, const std::string& i_itemName, const std::string& i_applink);

 private:
  struct App {
    std::string imageURL, name, link;
    bool operator==(const App&) const = default;
  };
  Sequence Fill(App app);

  SequenceHandle filling_{};
  App fillingApp_;
  bool downloading_ = false;
};

// Whether a catalogue link may leave the app: https with a host.
bool IsOpenableStoreLink(const std::string& link);

}  // namespace wd
