/*
 * Connects the figure's image nodes to the prefab's data and puts the chosen groom's own pictures
 * on them. Only head and hands are set here; the clothing parts are bound but left to whoever
 * holds the figure.
 */
#include "common/GroomFigure.h"

#include <string>

#include "common/CanvasPart.h"
#include "common/Groom.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

// A null sprite is passed on, so it replaces the old picture; the node's active state is not
// touched.
void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

void GroomFigure::Bind(ClassBinder<GroomFigure>& b) {
  using F = GroomFigure;
  b.Field("head", &F::head).Field("leftHand", &F::leftHand).Field("rightHand", &F::rightHand);
  b.Field("pants", &F::pants).Field("jacket", &F::jacket).Field("shoes", &F::shoes).Field("flower", &F::flower);
  b.Field("shirt", &F::shirt).Field("tie", &F::tie).Field("bowTie", &F::bowTie);
}

GroomFigure* GroomFigure::InScene() { return CanvasPart<GroomFigure>(kPath, "GroomFigure"); }

void GroomFigure::ShowHead(const Groom& groom) { SetSprite(head, groom.head); }

void GroomFigure::ShowHands(const Groom& groom) {
  SetSprite(leftHand, groom.leftHand);
  SetSprite(rightHand, groom.rightHand);
}

}  // namespace wd
