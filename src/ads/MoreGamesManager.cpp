/*
 * Fetches a list of apps, clones one entry per app and keeps dealing the apps out to the entries
 * in a new order. Awake builds the address that the fetch started by Start uses, so it has to run
 * first. The fetch and the shuffle are separate sequences that share m_MoreGames and
 * itemsCollection, and Fill joins the two lists by index. SetData may come before or after the
 * answer; a set shuffling_ tells the fetch that it came before.
 */
#include "ads/MoreGamesManager.h"

#include <algorithm>
#include <utility>

#include "ads/Item.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/net/Web.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

void KeepFirstApps(MoreGames& games) {
  if (games.data.size() <= MoreGamesManager::kMaxApps) return;
  // Logged before the cut, while size() still gives the full count: 70 apps are reported as 70,
  // then 64 stay.
  Log::Error("More games: the catalogue lists " + std::to_string(games.data.size()) +
             " apps; entries are made for the first " + std::to_string(MoreGamesManager::kMaxApps) + " only");
  games.data.resize(MoreGamesManager::kMaxApps);
}

}  // namespace

void MoreGamesManager::Bind(ClassBinder<MoreGamesManager>& b) {
  b.Field("SpwanPosition", &MoreGamesManager::SpwanPosition)
      .Field("m_Item", &MoreGamesManager::m_Item)
      .Op("SetData", &MoreGamesManager::SetData)
      .Op("ClearMoreGamesList", &MoreGamesManager::ClearMoreGamesList)
      .Op("ExitGame", &MoreGamesManager::ExitGame);
}

void MoreGamesManager::Awake() {
  URL = Settings::GetString("moreGamesUrl") + "/v1/categoryWiseApplicationMaster";
}

void MoreGamesManager::Start() { StartSequence(FetchCatalogue()); }

Sequence MoreGamesManager::FetchCatalogue() {
  WebFetch fetch;
  fetch.url = URL;
  fetch.form = WebFormFields{{"categoryName", kCategory}};
  fetch.limits.maxResponseBytes = kCatalogueMaxBytes;
  WebRequestPtr request = Web::Fetch(fetch);
  co_await WaitForRequest(request);
  if (request->result() != WebResult::Success) {
    Log::Error(Log::Printable(request->error()));
    co_return;
  }
  std::string why;
  std::optional<MoreGames> games = ReadMoreGames(request->text(), &why);
  if (!games) {
    Log::Error("More games: the catalogue answer is unusable (" + Log::Printable(why) + "); no entries");
    co_return;
  }
  KeepFirstApps(*games);
  // Stored before the scene references are checked, so catalogue() has the apps even when no
  // entries can be made.
  m_MoreGames = std::move(*games);
  // The answer carries the publisher's contacts and credentials: only a summary is logged.
  Log::Info("More games: catalogue of " + std::to_string(m_MoreGames.data.size()) + " apps");
  Node* parent = SpwanPosition.get();
  const Item* original = m_Item.get();
  if (!parent || !original) {
    Log::Error("MoreGamesManager: no SpwanPosition or m_Item; no entries");
    co_return;
  }
  for (std::size_t i = 0; i < m_MoreGames.data.size(); ++i) {
    Node* copy = Node::Instantiate(original->node(), parent);
    copy->SetActive(true);
    // Appends, so entries an earlier SetData collected stay in front of the new ones.
    itemsCollection.push_back(copy->GetComponent<Item>());
  }
  // A pop-up opened before the catalogue came would show blank entries, which open
  // nothing, until the next shuffle: they are filled now.
  if (shuffling_ != SequenceHandle{}) Fill(itemsCollection);
}

void MoreGamesManager::SetData() {
  std::vector<Ref<Item>> entries;
  if (Node* parent = SpwanPosition.get())
    for (const auto& child : parent->children())
      if (Item* item = child->GetComponent<Item>()) entries.push_back(item);
  // Fill has to come before the move, which gives the list away. Taking the entries in child order
  // undoes earlier shuffles.
  Fill(entries);
  itemsCollection = std::move(entries);
  // Stopping the earlier shuffle keeps repeated calls from running several at once, and the wait
  // starts afresh.
  StopSequence(shuffling_);
  shuffling_ = StartSequence(Shuffle());
}

void MoreGamesManager::Fill(const std::vector<Ref<Item>>& entries) {
  // The shorter list decides: with 3 entries and 5 apps the last 2 apps are not shown, and surplus
  // entries keep what they had.
  const std::size_t count = std::min(entries.size(), m_MoreGames.data.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Datum& app = m_MoreGames.data[i];
    if (Item* item = entries[i].get()) item->Set(app.imageName, app.name, app.url);
  }
}

Sequence MoreGamesManager::Shuffle() {
  while (true) {
    co_await WaitSeconds(kShuffleSeconds);
    std::vector<std::pair<float, Ref<Item>>> keyed;
    for (const Ref<Item>& item : itemsCollection) keyed.emplace_back(Random::Value(), item);
    // Keys 0.7, 0.2, 0.5 for entries A, B, C give B, C, A, so B gets the first app; the nodes
    // themselves do not move. Only the keys are compared, and equal keys keep their order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) itemsCollection[i] = keyed[i].second;
    Fill(itemsCollection);
  }
}

// Empties only the list: the nodes stay under SpwanPosition, where the next SetData finds them
// again.
void MoreGamesManager::ClearMoreGamesList() { itemsCollection.clear(); }

void MoreGamesManager::ExitGame() {
  Log::Info("EXIT");
  App::Quit();
}

}  // namespace wd
