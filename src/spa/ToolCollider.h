#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;
struct ToolContact;
struct ToolHook;

// The contact piece of the tweezers, the pimple popper and the steamer (the tool's
// body, with a 2D contact area). What it does is the contact of the recipe row of the
// Tool above it: the steamer softens a pimple (shows its child 0), the popper pops it
// (hides it), the tweezers pluck a stray brow hair with their animation, falling hairs
// and a snip. The other node's parent tells what was touched ("PimplesTarget",
// "FuzzyBrowHolder").
class ToolCollider : public Component {
 public:
  static constexpr std::string_view kPimples = "PimplesTarget";
  static constexpr std::string_view kBrowHairs = "FuzzyBrowHolder";
  static constexpr std::string_view kFallingHairs = "ParticlesHolder/FallingEyebrows";
  // The tweezers' own step: at the drop their animation stops.
  static const ToolHook kTweezersHook;
  // The contacts of the recipe rows: the steamer's, the popper's, the tweezers'.
  static const ToolContact kSoften;
  static const ToolContact kPop;
  static const ToolContact kPluck;

  static void Bind(ClassBinder<ToolCollider>& b) {}

  void OnContactEnter(ContactArea2D& other) override;
  void OnContactExit(ContactArea2D& other) override;

 private:
  const ToolContact* Contact();
  void Pluck(Node& hair);
  void StopPlucking();
  void SetTrigger(const std::string& trigger);
};

}  // namespace wd
