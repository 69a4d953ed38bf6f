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
  // as it was. Only the latest filling applies: an earlier download still under
  // way is dropped, so a late icon never brings back an app that moved on.
  void Set(const std::string& imageURL, const std::string& i_itemName, const std::string& i_applink);

 private:
  Sequence Fill(std::string imageURL, std::string name, std::string link);

  SequenceHandle filling_{};
};

// Whether a catalogue link may leave the app: https with a host.
bool IsOpenableStoreLink(const std::string& link);

}  // namespace wd
