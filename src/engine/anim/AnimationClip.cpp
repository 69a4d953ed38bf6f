/*
 * Turns the JSON of a clip into tracks and events, and samples a track at a given time. Parse goes
 * through ReadList into ReadTrack and ReadEvent, and from a track on to ReadKeys and ReadValue,
 * where the track's property decides what a key's value must look like. A reader that fails
 * returns false with a message, and its callers put the item's kind and index in front, as in
 * "track 2: key 0: ...". Track::Sample and LastTime depend on the order and presence of keys that
 * are checked here.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AnimationJson.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/JsonLimits.h"

namespace wd {
namespace {

using Value = AnimationClip::Value;

struct PropertyEntry {
  AnimatedProperty property;
  const char* name;
};
// One table serves parsing, the list of names in error messages and PropertyName, so a property
// added here is known to all three.
constexpr PropertyEntry kProperties[] = {
    {AnimatedProperty::Position, "pos"}, {AnimatedProperty::Scale, "scale"}, {AnimatedProperty::Rotation, "rot"},
    {AnimatedProperty::Color, "color"},  {AnimatedProperty::Alpha, "alpha"}, {AnimatedProperty::Active, "active"},
    {AnimatedProperty::Fill, "fill"},
};

constexpr std::pair<const char*, AnimationClip::Ease> kEases[] = {
    {"linear", AnimationClip::Ease::Linear},
    {"in", AnimationClip::Ease::In},
    {"out", AnimationClip::Ease::Out},
    {"inOut", AnimationClip::Ease::InOut},
};

// Bends a fraction from 0 to 1; the curves all start at 0 and end at 1. For 0.25, In gives 0.0625,
// Out gives 0.4375 and InOut gives 0.15625.
float Eased(float f, AnimationClip::Ease ease) {
  switch (ease) {
    case AnimationClip::Ease::Linear:
      return f;
    case AnimationClip::Ease::In:
      return f * f;
    case AnimationClip::Ease::Out:
      return 1 - (1 - f) * (1 - f);
    case AnimationClip::Ease::InOut:
      return f * f * (3 - 2 * f);
  }
  return f;
}

bool ReadPair(const Json& json, Value& out, std::string* error) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
    *error = detail::KindMismatch(json, "[x, y]");
    return false;
  }
  out = {json[0].get<float>(), json[1].get<float>(), 0, 0};
  return true;
}

bool ReadValue(const Json& json, AnimatedProperty property, Value& out, std::string* error) {
  switch (property) {
    case AnimatedProperty::Position:
      return ReadPair(json, out, error);
    case AnimatedProperty::Scale:
      // A single number scales both axes alike: 2 becomes x 2 and y 2.
      if (json.is_number()) {
        out = {json.get<float>(), json.get<float>(), 0, 0};
        return true;
      }
      return ReadPair(json, out, error);
    case AnimatedProperty::Color: {
      Color c;
      if (!ReadAnimationColor(json, c, error)) return false;
      out = {c.r, c.g, c.b, c.a};
      return true;
    }
    case AnimatedProperty::Active:
      if (!json.is_boolean()) {
        *error = detail::KindMismatch(json, "true or false");
        return false;
      }
      // Stored as 1 or 0 so that switches fit the same value type as the other properties.
      out = {json.get<bool>() ? 1.0f : 0.0f, 0, 0, 0};
      return true;
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Fill:
      return ReadAnimationNumber(json, out[0], error);
  }
  return false;
}

bool ReadProperty(const Json& json, AnimatedProperty& out, std::string* error) {
  std::string names;
  for (const PropertyEntry& p : kProperties) {
    if (json.is_string() && json.get<std::string>() == p.name) {
      out = p.property;
      return true;
    }
    // Names are gathered while searching, so the list is complete by the time no entry has
    // matched.
    names += std::string(names.empty() ? "" : ", ") + p.name;
  }
  *error = "\"prop\" is " + JsonLimits::Excerpt(json) + ", not one of " + names;
  return false;
}

bool ReadEase(const Json& json, AnimationClip::Ease& out, std::string* error) {
  for (const auto& [name, ease] : kEases) {
    if (json.is_string() && json.get<std::string>() == name) {
      out = ease;
      return true;
    }
  }
  *error = "\"ease\" is " + JsonLimits::Excerpt(json) + ", not linear, in, out or inOut";
  return false;
}

// Needs track.property to be set already, because ReadValue picks the expected format from it.
bool ReadKeys(const Json& json, AnimationClip::Track& track, std::string* error) {
  if (!json.is_array() || json.empty()) {
    *error = "\"keys\" must be a non-empty list of [time, value]";
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    const Json& k = json[i];
    AnimationClip::Key key;
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
      *error = "key " + std::to_string(i) + ": " + detail::KindMismatch(k, "[time, value]");
      return false;
    }
    key.time = k[0].get<float>();
    // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, Sample uses the second
    // key at 1 from that moment on. Times that go backwards would break its binary search.
    if (key.time < 0 || (!track.keys.empty() && key.time < track.keys.back().time)) {
      *error = "key " + std::to_string(i) + ": times must be 0 or more and in order";
      return false;
    }
    if (!ReadValue(k[1], track.property, key.value, error)) {
      *error = "key " + std::to_string(i) + ": " + *error;
      return false;
    }
    track.keys.push_back(key);
  }
  return true;
}

bool ReadTrack(const Json& json, AnimationClip::Track& track, std::string* error) {
  if (!CheckAnimationKeys(json, {"path", "prop", "keys", "ease", "relative"}, error)) return false;
  // Without a path the track keeps an empty one, which the binding takes as the animator's own
  // node.
  if (json.contains("path")) {
    if (!json["path"].is_string()) {
      *error = "\"path\": " + detail::KindMismatch(json["path"], "a node path");
      return false;
    }
    track.path = json["path"].get<std::string>();
  }
  if (!json.contains("prop") || !ReadProperty(json["prop"], track.property, error)) {
    if (!json.contains("prop")) *error = "no \"prop\"";
    return false;
  }
  if (json.contains("ease") && !ReadEase(json["ease"], track.ease, error)) return false;
  if (json.contains("relative")) {
    if (!json["relative"].is_boolean()) {
      *error = "\"relative\": " + detail::KindMismatch(json["relative"], "true or false");
      return false;
    }
    track.relative = json["relative"].get<bool>();
    // A relative value would be multiplied by the base, so a node that started inactive, with base
    // 0, could never be switched on.
    if (track.relative && track.property == AnimatedProperty::Active) {
      *error = "an \"active\" track cannot be relative";
      return false;
    }
  }
  if (!json.contains("keys")) {
    *error = "no \"keys\"";
    return false;
  }
  return ReadKeys(json["keys"], track, error);
}

bool ReadEvent(const Json& json, AnimationClip::Event& event, std::string* error) {
  if (!CheckAnimationKeys(json, {"t", "call"}, error)) return false;
  // Whatever went wrong with the time, the message below replaces the one from
  // ReadAnimationNumber.
  if (!json.contains("t") || !ReadAnimationNumber(json["t"], event.time, error) || event.time < 0) {
    *error = "\"t\" must be a time of 0 or more";
    return false;
  }
  if (!json.contains("call") || !json["call"].is_string()) {
    *error = "\"call\" must be a bound call such as \":Component.Operation(argument)\"";
    return false;
  }
  event.call = json["call"].get<std::string>();
  return true;
}

// Takes the singular name in `what`: it is used as it is in front of an item's index, counted from
// 0, and with an "s" added for the list itself. Items read before a failure stay in `out`.
template <class Item, class ReadItem>
bool ReadList(const Json& json, const char* what, std::vector<Item>& out, ReadItem read, std::string* error) {
  if (!json.is_array()) {
    *error = std::string("\"") + what + "s\": " + detail::KindMismatch(json, "a list");
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    Item item;
    if (!read(json[i], item, error)) {
      *error = std::string(what) + " " + std::to_string(i) + ": " + *error;
      return false;
    }
    out.push_back(std::move(item));
  }
  return true;
}

float LastTime(const AnimationClip& clip) {
  float last = 0;
  // Reading back() is valid because ReadKeys refuses an empty list, and it is the latest time
  // because keys are in order.
  for (const AnimationClip::Track& t : clip.tracks) last = std::max(last, t.keys.back().time);
  for (const AnimationClip::Event& e : clip.events) last = std::max(last, e.time);
  return last;
}

}  // namespace

Value AnimationClip::Track::Sample(float time) const {
  if (keys.empty()) return {};
  // Times outside the keys hold the first or last value. These two exits also ensure that the
  // search below finds a key on either side.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  // The search returned the first key later than `time`, so a.time <= time < b.time and the
  // division below never has a zero divisor, even with keys at equal times.
  const Key& a = *(next - 1);
  const Key& b = *next;
  // A switch is not blended; it holds the earlier key's value until the next key is reached.
  if (property == AnimatedProperty::Active) return a.value;
  // With keys at 1 and 3, time 1.5 gives the fraction 0.25, which In turns into 0.0625 of the way
  // from a to b.
  const float f = Eased((time - a.time) / (b.time - a.time), ease);
  Value v;
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = Lerp(a.value[i], b.value[i], f);
  return v;
}

bool AnimationClip::Parse(const Json& json, AnimationClip& out, std::string* error) {
  // Nothing from an earlier parse survives. After a failure `out` may be partly filled, so it is
  // of use only when the result is true.
  out = {};
  if (!CheckAnimationKeys(json, {"length", "loop", "tracks", "events"}, error)) return false;
  if (json.contains("loop")) {
    if (!json["loop"].is_boolean()) {
      *error = "\"loop\": " + detail::KindMismatch(json["loop"], "true or false");
      return false;
    }
    out.loop = json["loop"].get<bool>();
  }
  if (json.contains("tracks") && !ReadList(json["tracks"], "track", out.tracks, ReadTrack, error)) return false;
  if (json.contains("events") && !ReadList(json["events"], "event", out.events, ReadEvent, error)) return false;
  // Without a given length the clip ends at its last key or event. A given length may end it
  // before the last key, but no event may lie beyond it; an event exactly at the end is accepted.
  out.length = LastTime(out);
  if (json.contains("length")) {
    float length = 0;
    if (!ReadAnimationNumber(json["length"], length, error) || length < 0) {
      *error = "\"length\" must be a time of 0 or more";
      return false;
    }
    for (const Event& e : out.events) {
      if (e.time > length) {
        *error = "event \"" + e.call + "\" at " + std::to_string(e.time) + " s is after the clip's end";
        return false;
      }
    }
    out.length = length;
  }
  return true;
}

const char* AnimationClip::PropertyName(AnimatedProperty property) {
  for (const PropertyEntry& p : kProperties)
    if (p.property == property) return p.name;
  return "?";
}

}  // namespace wd
