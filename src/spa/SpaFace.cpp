/*
 * Changes what the girl's face close-up shows, through references that Bind exposes to the prefab.
 * The component remembers nothing about blinking or treatment: callers such as the spa controller
 * decide when pictures, eyes or cucumbers change, and each method writes straight to the parts
 * that are set.
 */
#include "spa/SpaFace.h"

#include "common/CanvasPart.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "spa/SpaGirl.h"

namespace wd {
namespace {

// Only the image is checked; a null sprite is passed on to it.
void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void SpaFace::Bind(ClassBinder<SpaFace>& b) {
  using F = SpaFace;
  b.Field("torso", &F::torso).Field("neck", &F::neck).Field("face", &F::face).Field("nose", &F::nose);
  b.Field("eyeBrowLeft", &F::eyeBrowLeft).Field("eyeBrowRight", &F::eyeBrowRight);
  b.Field("eyeOutlineLeft", &F::eyeOutlineLeft).Field("eyeOutlineRight", &F::eyeOutlineRight);
  b.Field("eyesHolder", &F::eyesHolder).Field("eyeOpenLeft", &F::eyeOpenLeft).Field("eyeOpenRight", &F::eyeOpenRight);
  b.Field("eyeClosedLeft", &F::eyeClosedLeft).Field("eyeClosedRight", &F::eyeClosedRight);
  b.Field("soapTarget", &F::soapTarget).Field("tanningTarget", &F::tanningTarget);
  b.Field("circleLeft", &F::circleLeft).Field("circleRight", &F::circleRight);
  b.Field("cucumberLeft", &F::cucumberLeft).Field("cucumberRight", &F::cucumberRight);
}

SpaFace* SpaFace::InScene() { return CanvasPart<SpaFace>(kPath, "SpaFace"); }

void SpaFace::ShowGirl(const SpaGirl& girl) {
  SetSprite(torso, girl.torso);
  SetSprite(neck, girl.neck);
  SetSprite(face, girl.face);
  SetSprite(nose, girl.nose);
  // One picture serves both brows, and one serves both eye outlines.
  SetSprite(eyeBrowLeft, girl.eyebrow);
  SetSprite(eyeBrowRight, girl.eyebrow);
  SetSprite(eyeOutlineLeft, girl.eye);
  SetSprite(eyeOutlineRight, girl.eye);
}

// All four nodes are written from one flag, so the result does not depend on which eyes were shown
// before.
void SpaFace::ShowEyes(bool open) {
  SetActive(eyeOpenLeft, open);
  SetActive(eyeOpenRight, open);
  SetActive(eyeClosedLeft, !open);
  SetActive(eyeClosedRight, !open);
}

void SpaFace::HideCucumbers() {
  // A cucumber that was not placed is already inactive and is left alone.
  for (const Ref<Node>& cucumber : {cucumberLeft, cucumberRight})
    if (cucumber && cucumber->activeSelf()) cucumber->SetActive(false);
}

}  // namespace wd
