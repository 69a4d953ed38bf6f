#pragma once
#include "common/BrideFigure.h"
#include "common/OutfitTable.h"
#include "dressup/BrideDressUpData.h"

namespace wd {

// The bride's outfit table: her nine categories, read by the bride dress-up
// ("BrideDressUp"), by the catalogue for its unlock lists and by the ceremony.
class BrideOutfit {
 public:
  using Table = OutfitTable<BrideFigure, BrideDressUpData, BrideGirl>;
  // The rows, in the order of the dress-up's categories.
  static const Table& Rows();
};

}  // namespace wd
