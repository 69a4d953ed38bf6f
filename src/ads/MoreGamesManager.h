#pragma once
#include <string>
#include <vector>

#include "ads/MoreGames.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wd {

class Item;
class Node;
template <class C>
class ClassBinder;

// The home scene's more-games pop-up: fetches the catalogue of other apps when the
// scene starts and makes one blank entry per app under `SpwanPosition`; SetData
// (called when the pop-up opens) fills them in catalogue order and from then on
// the apps trade places every 5 s. Entries that come after the first SetData are
// filled as they come.
class MoreGamesManager : public Component {
 public:
  static constexpr double kShuffleSeconds = 5;
  static constexpr std::size_t kCatalogueMaxBytes = 256u << 10;
  // Entries are made for at most this many apps of the catalogue: each entry is a
  // node tree and downloads its icon on every shuffle, and an answer within the
  // size limit can list tens of thousands of apps.
  static constexpr std::size_t kMaxApps = 64;
  static constexpr const char* kCategory = "Kids Games";

  Ref<Node> SpwanPosition;
  Ref<Item> m_Item;

  static void Bind(ClassBinder<MoreGamesManager>& b);

  // The catalogue read last (empty until a fetch succeeds) and the entries in their
  // current order.
  const MoreGames& catalogue() const { return m_MoreGames; }
  const std::vector<Ref<Item>>& entries() const { return itemsCollection; }

  void Awake() override;
  void Start() override;

  void SetData();
  void ClearMoreGamesList();
  void ExitGame();

 private:
  Sequence FetchCatalogue();
  Sequence Shuffle();
  void Fill(const std::vector<Ref<Item>>& entries);

  std::string URL;
  MoreGames m_MoreGames;
  std::vector<Ref<Item>> itemsCollection;
  SequenceHandle shuffling_{};
};

}  // namespace wd
