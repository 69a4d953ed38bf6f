#pragma once
#include "common/BrideFigure.h"
#include "common/CataloguePictures.h"
#include "common/OutfitTable.h"
#include "dressup/BrideDressUpData.h"

namespace wd {

// The bride's outfit table: her nine categories, read by the bride dress-up
// ("BrideDressUp"), by the catalogue for its unlock lists and by the ceremony. Its
// rows are in the order of the dress-up's categories.
using BrideOutfit = OutfitTable<BrideFigure, BrideDressUpData, BrideGirl>;
template <>
const BrideOutfit& BrideOutfit::Rows();
// What the bride wears from her catalogue before the scene dresses her.
CataloguePictures BrideCataloguePictures();

}  // namespace wd
