#pragma once
#include "cake/CakeFigure.h"
#include "cake/CakeMakerData.h"
#include "common/CataloguePictures.h"
#include "common/OutfitTable.h"

namespace wd {

// The cake's outfit table, read by the cake maker ("CakeMaker"), by the catalogue
// for its unlock lists and by the ceremony. The defaults are the catalogue's own
// pictures. The decorations of the three tiers share one list: the decorations
// category (stored, locked) and the second- and third-tier rows (neither stored nor
// locked) have buttons; the bottom tier's row has none and is reached only by its
// operations. Its rows are in the order of the cake maker's categories, the bottom
// tier's decoration last.
using CakeOutfit = OutfitTable<CakeFigure, CakeMakerData, CakeMakerData>;
template <>
const CakeOutfit& CakeOutfit::Rows();
// What the cake wears from its catalogue before the scene builds it.
CataloguePictures CakeCataloguePictures();

}  // namespace wd
