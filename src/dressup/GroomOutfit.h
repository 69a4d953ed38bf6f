#pragma once
#include "common/CataloguePictures.h"
#include "common/GroomFigure.h"
#include "common/OutfitTable.h"
#include "dressup/GroomDressUpData.h"

namespace wd {

// The groom's outfit table: his six categories, read by the groom dress-up
// ("GroomDressUp"), by the catalogue for its unlock lists and by the ceremony. Ties
// and bow ties are two lists of one category; each takes the other off. Its rows are
// in the order of the dress-up's categories.
using GroomOutfit = OutfitTable<GroomFigure, GroomDressUpData, Groom>;
template <>
const GroomOutfit& GroomOutfit::Rows();
// What the groom wears from his catalogue before the scene dresses him.
CataloguePictures GroomCataloguePictures();

}  // namespace wd
