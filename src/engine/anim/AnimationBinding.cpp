/*
 * Connects the tracks and events of clips to live nodes. Prepare has to run first for a state: it
 * sizes the slots for tracks and events and resolves the event calls. Apply then finds the node of
 * a track, samples the track, combines a relative value with the remembered base and writes the
 * result, while Fire invokes a resolved call. Read and Write map a property to and from the same
 * four-float layout, so sampling and combining need no component types. Base values are shared by
 * the states of one binding until Clear.
 */
#include "engine/anim/AnimationBinding.h"

#include "platform/render/Graphic.h"
#include "platform/render/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

using Value = AnimationClip::Value;

// Colour, alpha and fill live on a component; the other properties on the node.
bool NeedsGraphic(AnimatedProperty p) { return p == AnimatedProperty::Color || p == AnimatedProperty::Alpha; }

// Slots that a property does not use are set to zero. False means that the node lacks the
// component holding the property, which TrackProblem uses as its test.
bool Read(const Node& node, AnimatedProperty property, Value& out) {
  switch (property) {
    case AnimatedProperty::Position:
      out = {node.anchoredPosition().x, node.anchoredPosition().y, 0, 0};
      return true;
    case AnimatedProperty::Scale:
      out = {node.localScale().x, node.localScale().y, 0, 0};
      return true;
    case AnimatedProperty::Rotation:
      out = {node.rect().rotationZ, 0, 0, 0};
      return true;
    case AnimatedProperty::Active:
      out = {node.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
      return true;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
      const Graphic* g = node.GetComponent<Graphic>();
      if (!g) return false;
      const Color c = g->color;
      out = property == AnimatedProperty::Alpha ? Value{c.a, 0, 0, 0} : Value{c.r, c.g, c.b, c.a};
      return true;
    }
    case AnimatedProperty::Fill: {
      const Image* image = node.GetComponent<Image>();
      if (!image) return false;
      out = {image->fillAmount, 0, 0, 0};
      return true;
    }
  }
  return false;
}

bool Write(Node& node, AnimatedProperty property, const Value& v) {
  switch (property) {
    case AnimatedProperty::Position:
      node.SetAnchoredPosition({v[0], v[1]});
      return true;
    case AnimatedProperty::Scale:
      // Tracks carry only x and y, so the node's own z scale is written back unchanged.
      node.SetLocalScale({v[0], v[1], node.localScale().z});
      return true;
    case AnimatedProperty::Rotation:
      node.rect().rotationZ = v[0];
      return true;
    case AnimatedProperty::Active:
      // The float is read as on above 0.5. SetActive is called only on a change, so sampling the
      // same value every frame does not switch the node again.
      if (node.activeSelf() != (v[0] > 0.5f)) node.SetActive(v[0] > 0.5f);
      return true;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
      Graphic* g = node.GetComponent<Graphic>();
      if (!g) return false;
      if (property == AnimatedProperty::Alpha)
        g->SetAlpha(v[0]);
      else
        g->SetColor({v[0], v[1], v[2], v[3]});
      return true;
    }
    case AnimatedProperty::Fill: {
      Image* image = node.GetComponent<Image>();
      if (!image) return false;
      image->SetFillAmount(v[0]);
      return true;
    }
  }
  return false;
}

// Positions and rotations move from their base; the rest scale it.
Value Combine(AnimatedProperty property, const Value& base, const Value& v) {
  // A base x of 10 with a track value of 5 gives 15, while a base scale of 2 with a track value of
  // 1.5 gives 3.
  const bool adds = property == AnimatedProperty::Position || property == AnimatedProperty::Rotation;
  Value out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = adds ? base[i] + v[i] : base[i] * v[i];
  return out;
}

Node* FindTrackNode(const std::string& path, Node& root) { return path.empty() ? &root : root.FindOrNull(path); }

}  // namespace

std::string AnimationBinding::TrackProblem(const AnimationClip::Track& track, Node& root) {
  const std::string what = std::string("track \"") + track.path + "\" " + AnimationClip::PropertyName(track.property);
  const Node* node = FindTrackNode(track.path, root);
  if (!node) return what + ": no node at \"" + track.path + "\" below \"" + root.Path() + "\"";
  Value unused;
  if (!Read(*node, track.property, unused))
    return what + ": node \"" + node->Path() + "\" has no " + (NeedsGraphic(track.property) ? "Graphic" : "Image");
  return "";
}

void AnimationBinding::Prepare(int state, const AnimationClip& clip, Node& root, const std::string& where) {
  // States may first play in any order, so the list grows to the highest index seen and the slots
  // between stay unprepared.
  if (state >= static_cast<int>(states_.size())) states_.resize(state + 1);
  StateBinding& binding = states_[state];
  if (binding.prepared) return;
  binding.prepared = true;
  binding.where = where;
  binding.tracks.resize(clip.tracks.size());
  binding.events.resize(clip.events.size());
  for (std::size_t i = 0; i < clip.events.size(); ++i) {
    std::string error;
    if (!BoundCall::Resolve(clip.events[i].call, root, binding.events[i], &error)) {
      // A null op is the mark that Fire tests. The slot itself stays, so event indices keep
      // matching those of the clip.
      binding.events[i].op = nullptr;
      Log::Error(where + ": event " + error);  // the error quotes the call
    }
  }
}

Node* AnimationBinding::Target(const AnimationClip::Track& track, TrackTarget& target, Node& root,
                               const std::string& where) {
  if (Node* node = target.node.get()) return node;
  // First use, or the node was destroyed since: look again (a replacement may exist).
  Node* node = FindTrackNode(track.path, root);
  target.node = node;
  // While the node is missing the search is repeated on each Apply, but the flag limits it to one
  // message.
  if (!node && !target.reported) {
    target.reported = true;
    Log::Error(where + ": " + TrackProblem(track, root));
  }
  return node;
}

// The first call for a node and property records the current value, so it must come before the
// write. Later calls return that same value, also from other states, which keeps offsets from
// piling up: with a base x of 100, offsets of 5 and then 10 give 105 and 110, not 115. The
// reference points into bases_ and holds only until another base is added.
const Value& AnimationBinding::Base(Node& node, AnimatedProperty property) {
  for (const BaseValue& b : bases_)
    if (b.node == node.id() && b.property == property) return b.value;
  BaseValue base{node.id(), property, {}};
  // If the component is missing the base stays zero; the Write that follows in Apply fails for the
  // same reason and reports it.
  Read(node, property, base.value);
  bases_.push_back(base);
  return bases_.back().value;
}

void AnimationBinding::Apply(int state, const AnimationClip& clip, float time, Node& root) {
  StateBinding& binding = states_.at(state);
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationClip::Track& track = clip.tracks[i];
    TrackTarget& target = binding.tracks[i];
    Node* node = Target(track, target, root, binding.where);
    if (!node) continue;
    Value v = track.Sample(time);
    if (track.relative) v = Combine(track.property, Base(*node, track.property), v);
    // The node exists but lacks the component. The flag is the one Target uses, so a track logs
    // one problem at most until Clear.
    if (!Write(*node, track.property, v) && !target.reported) {
      target.reported = true;
      Log::Error(binding.where + ": " + TrackProblem(track, root));
    }
  }
}

void AnimationBinding::Fire(int state, int index) const {
  const BoundCall& call = states_.at(state).events.at(index);
  if (call.op) call.Invoke();
}

void AnimationBinding::Clear() {
  states_.clear();
  bases_.clear();
}

}  // namespace wd
