#include "common/GroomFigure.h"

#include <string>

#include "common/Groom.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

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

GroomFigure* GroomFigure::InScene() {
  Node* canvas = Scene::Root("Canvas");
  Node* node = canvas ? canvas->FindOrNull(kPath) : nullptr;
  GroomFigure* figure = node ? node->GetComponent<GroomFigure>() : nullptr;
  if (!figure)
    Log::Error("GroomFigure: no figure at \"Canvas/" + std::string(kPath) + "\" in \"" + Scene::name() + "\"");
  return figure;
}

void GroomFigure::ShowHead(const Groom& groom) { SetSprite(head, groom.head); }

void GroomFigure::ShowHands(const Groom& groom) {
  SetSprite(leftHand, groom.leftHand);
  SetSprite(rightHand, groom.rightHand);
}

}  // namespace wd
