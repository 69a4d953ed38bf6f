#pragma once
#include <functional>
#include <memory>

#include "common/CatalogueAsset.h"
#include "common/OutfitTable.h"
#include "common/Wardrobe.h"
#include "common/WorkingCopy.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A wardrobe over a catalogue of type Data (BrideDressUpData, GroomDressUpData,
// CakeMakerData) that dresses a figure of type Figure (BrideFigure, GroomFigure,
// CakeFigure) by the figure's outfit table. The field `data` names the configured
// catalogue; from Start on it is the scene's working copy, a deep copy with the
// stored state loaded into it (Data::LoadDataFromPrefs), whose unlock flags the
// rewarded unlocks change and save (Data::SaveUnlockedDataToPrefs). The configured
// catalogue is never changed.
//
// The categories are the rows of the figure's table (Table::Rows()), in its order;
// the figure is Figure::InScene().
// Every operation a row names is bound by BindOutfit: its open operation, its
// default (bool effect) and, for each list, its change (the item's position, worn
// with the effect) and reward (the item's position) operations.
template <CatalogueData Data, class Figure, class Wearer>
class CatalogueWardrobe : public Wardrobe {
 public:
  using Table = OutfitTable<Figure, Data, Wearer>;

  CataloguePtr<Data> data;  // the configured catalogue; the working copy from Start on

  // The working copy.
  Data& catalogue() { return *working_; }
  // The figure found at start; null before, or when the scene has none.
  Figure* figure() { return figure_.get(); }

 protected:
  explicit CatalogueWardrobe(Settings settings) : Wardrobe(settings), table_(Table::Rows()) {
    std::vector<ItemCategory> categories;
    for (const typename Table::Row& row : table_.rows()) categories.push_back(Category(row));
    SetCategories(std::move(categories));
  }

  // Binds `data` and the operations of the rows for the registered controller type M.
  template <class M>
  static void BindOutfit(ClassBinder<M>& b) {
    const Table& table = Table::Rows();
    b.template Field<CataloguePtr<Data>>("data", &M::data);
    for (int r = 0; r < static_cast<int>(table.rows().size()); ++r) {
      const typename Table::Row& row = table.rows()[r];
      if (!row.openOp.empty()) b.Op(std::string(row.openOp), std::function<void(M&)>([r](M& m) { m.Open(r); }));
      b.Op(std::string(row.defaultOp),
           std::function<void(M&, bool)>([r](M& m, bool effect) { m.WearDefault(r, effect); }));
      for (int l = 0; l < static_cast<int>(row.lists.size()); ++l) {
        const typename Table::List& list = row.lists[l];
        if (!list.changeOp.empty())
          b.Op(std::string(list.changeOp),
               std::function<void(M&, int)>([r, l](M& m, int position) { m.WearItem(r, l, position); }));
        if (!list.rewardOp.empty())
          b.Op(std::string(list.rewardOp),
               std::function<void(M&, int)>([r, l](M& m, int position) { m.RequestReward(r, position, l); }));
      }
    }
    b.Requires("/Canvas/" + std::string(Figure::kPath));
  }

  const Table& table() const { return table_; }
  Outfit::Effects Effects(bool effect) const { return {effect, settings().cheer}; }

  void MakeWorkingCopy() override { working_ = wd::MakeWorkingCopy(data, *this, settings().name); }
  void FindWearables() override { figure_ = Figure::InScene(); }
  void SaveUnlocks() override { working_->SaveUnlockedDataToPrefs(); }

 private:
  // A row as the item list shows it: each list's items in the working copy, worn on
  // the figure with this wardrobe's effects.
  ItemCategory Category(const typename Table::Row& row) {
    ItemCategory category{row.name, {}, [this, &row](bool effect) {
                            if (Figure* shown = figure()) table_.WearDefault(row, *shown, catalogue(), Effects(effect));
                          }};
    for (const typename Table::List& list : row.lists) {
      ItemSource source;
      source.selectionKey = list.choiceKey;
      source.count = [this, &list] { return list.count(catalogue()); };
      source.thumbnail = [this, &list](int position) { return list.thumbnail(catalogue(), position); };
      source.unlocked = [this, &list](int position) -> bool& { return list.unlocked(catalogue(), position); };
      source.wear = [this, &list](int position, bool effect) {
        if (Figure* shown = figure()) list.wear(*shown, catalogue(), position, Effects(effect));
      };
      category.sources.push_back(std::move(source));
    }
    return category;
  }

  const Table& table_;
  Ref<Figure> figure_;
  std::shared_ptr<Data> working_ = std::make_shared<Data>();
};

}  // namespace wd
