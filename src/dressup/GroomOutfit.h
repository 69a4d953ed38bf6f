#pragma once
#include "common/GroomFigure.h"
#include "common/OutfitTable.h"
#include "dressup/GroomDressUpData.h"

namespace wd {

// The groom's outfit table: his six categories, read by the groom dress-up
// ("GroomDressUp"), by the catalogue for its unlock lists and by the ceremony. Ties
// and bow ties are two lists of one category; each takes the other off.
class GroomOutfit {
 public:
  using Table = OutfitTable<GroomFigure, GroomDressUpData, Groom>;
  // The rows, in the order of the dress-up's categories.
  static const Table& Rows();
};

}  // namespace wd
