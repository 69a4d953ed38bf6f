#include "spa/ToolCollider.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/render/ParticleEffect.h"
#include "spa/Tool.h"
#include "spa/ToolRecipe.h"
#include "shell/SoundManager.h"

namespace wd {
namespace {

bool ParentNamed(const Node& node, std::string_view name) { return node.parent() && node.parent()->name() == name; }

Animator* AnimatorOf(Node* node) { return node ? node->GetComponent<Animator>() : nullptr; }

ParticleEffect* FallingHairs(Node& collider) {
  Node* holder = collider.child(0);
  Node* effect = holder ? holder->FindOrNull(ToolCollider::kFallingHairs) : nullptr;
  return effect ? effect->GetComponent<ParticleEffect>() : nullptr;
}

}  // namespace

const ToolHook ToolCollider::kTweezersHook = {nullptr, [](Tool& tool) {
  if (auto* collider = tool.body ? tool.body->GetComponent<ToolCollider>() : nullptr) collider->SetTrigger("Stop");
}};

void ToolCollider::SetTrigger(const std::string& trigger) {
  if (Animator* animator = AnimatorOf(node().child(0))) animator->SetTrigger(trigger);
}

void ToolCollider::OnContactEnter(ContactArea2D& other) {
  const Tool* tool = Tool::On(&node());
  if (!tool) return;
  Node& touched = other.node();
  switch (tool->type) {
    case ToolType::Steamer:
      if (ParentNamed(touched, kPimples))
        if (Node* softened = touched.child(0)) softened->SetActive(true);
      break;
    case ToolType::PimplePopper:
      if (ParentNamed(touched, kPimples)) touched.SetActive(false);
      break;
    case ToolType::Tweezers:
      if (ParentNamed(touched, kBrowHairs)) Pluck(touched);
      break;
    default:
      break;
  }
}

void ToolCollider::Pluck(Node& hair) {
  SetTrigger("Action");
  if (ParticleEffect* hairs = FallingHairs(node())) hairs->Play();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("scissors");
  hair.SetActive(false);
}

void ToolCollider::OnContactExit(ContactArea2D&) {
  const Tool* tool = Tool::On(&node());
  if (!tool || tool->type != ToolType::Tweezers) return;
  SetTrigger("Stop");
  // The hairs already falling finish their fall.
  if (ParticleEffect* hairs = FallingHairs(node())) hairs->Stop(true, false);
}

}  // namespace wd
