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

  std::string URL;
  Ref<Node> SpwanPosition;
  Ref<Item> m_Item;
  MoreGames m_MoreGames;
  std::vector<Ref<Item>> itemsCollection;

  static void Bind(ClassBinder<MoreGamesManager>& b);

  void Awake() override;
  void Start() override;

  void SetData();
  void ClearMoreGamesList();
  void ExitGame();

 private:
  Sequence FetchCatalogue();
  Sequence Shuffle();
  void Fill(const std::vector<Ref<Item>>& entries);

  SequenceHandle shuffling_{};
};

}  // namespace wd
