/*
 * Turns 2D contact events into what the tool owning the contact piece does to the face. Each event
 * looks up the Tool at or above this node and then its recipe row, so no contact state is kept
 * here, and nothing happens when either lookup fails. The row's contact holds plain function
 * pointers, which get the collider back as an argument to reach its animation, particles and
 * sound.
 */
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

// The effect sits below child 0, the same child whose Animator takes the triggers; null when a
// step of the path is missing.
ParticleEffect* FallingHairs(Node& collider) {
  Node* holder = collider.child(0);
  Node* effect = holder ? holder->FindOrNull(ToolCollider::kFallingHairs) : nullptr;
  return effect ? effect->GetComponent<ParticleEffect>() : nullptr;
}

}  // namespace

// The null `carry` leaves the body as the carried piece.
const ToolHook ToolCollider::kTweezersHook = {nullptr, [](Tool& tool) {
  if (auto* collider = tool.body ? tool.body->GetComponent<ToolCollider>() : nullptr) collider->SetTrigger("Stop");
}};

void ToolCollider::SetTrigger(const std::string& trigger) {
  if (Animator* animator = AnimatorOf(node().child(0))) animator->SetTrigger(trigger);
}

const ToolContact ToolCollider::kSoften = {kPimples, [](ToolCollider&, Node& pimple) {
  if (Node* softened = pimple.child(0)) softened->SetActive(true);
}};

const ToolContact ToolCollider::kPop = {kPimples, [](ToolCollider&, Node& pimple) { pimple.SetActive(false); }};

const ToolContact ToolCollider::kPluck = {kBrowHairs, [](ToolCollider& tweezers, Node& hair) { tweezers.Pluck(hair); },
                                          [](ToolCollider& tweezers) { tweezers.StopPlucking(); }};

const ToolContact* ToolCollider::Contact() {
  const Tool* tool = Tool::On(&node());
  const ToolRecipe* recipe = tool ? ToolRecipe::Find(tool->type) : nullptr;
  return recipe ? recipe->contact : nullptr;
}

void ToolCollider::OnContactEnter(ContactArea2D& other) {
  const ToolContact* contact = Contact();
  Node& touched = other.node();
  // The parent's name decides: with kPluck, a node under "FuzzyBrowHolder" is plucked and one
  // under "PimplesTarget" is ignored.
  if (contact && contact->touched && ParentNamed(touched, contact->targets)) contact->touched(*this, touched);
}

// The node that was left is not looked at; kSoften and kPop set no `left`, so for them this does
// nothing.
void ToolCollider::OnContactExit(ContactArea2D&) {
  if (const ToolContact* contact = Contact(); contact && contact->left) contact->left(*this);
}

void ToolCollider::Pluck(Node& hair) {
  SetTrigger("Action");
  if (ParticleEffect* hairs = FallingHairs(node())) hairs->Play();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("scissors");
  hair.SetActive(false);
}

void ToolCollider::StopPlucking() {
  SetTrigger("Stop");
  // The hairs already falling finish their fall.
  if (ParticleEffect* hairs = FallingHairs(node())) hairs->Stop(true, false);
}

}  // namespace wd
