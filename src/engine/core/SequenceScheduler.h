#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/FrameWake.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace wd {

class Component;

// Drives the timed sequences of all components. Each sequence belongs to a
// component; when that component is gone (destroyed, or its scene unloaded) the
// sequence's frame is destroyed at the next pass, never while it is running.
// A wait set in frame N is satisfied at the earliest in frame N + 1, except
// EndOfFrame (the end of frame N) and FixedStep (the next fixed step).
class SequenceScheduler {
 public:
  ~SequenceScheduler();

  SequenceHandle Start(Component& owner, Sequence sequence);
  void Stop(SequenceHandle handle);
  void StopAllOf(ObjectId owner);

  void ResumeFrame(long frame, double time);
  void ResumeFixedStep(long frame);
  void ResumeEndOfFrame(long frame);
  // Destroys every sequence (the world is going away).
  void Clear();
  int count() const { return static_cast<int>(entries_.size()); }
  // Tells `wake` what the waiting sequences need: the next frame (a frame, a
  // condition, a fixed step or the end of a frame) or the earliest seconds wait's end.
  void AddWakes(FrameWake& wake) const;

 private:
  struct Entry {
    std::uint64_t id;
    ObjectId owner;
    Sequence::Handle root;
    long waitFrame = 0;
    bool stopped = false;
    bool running = false;
  };
  enum class Phase { Frame, FixedStep, EndOfFrame };

  void Pass(Phase phase, long frame, double time);
  bool Due(const Entry& entry, Phase phase, long frame, double time) const;
  // Resumes the innermost frame and follows finished children up to their parents.
  void Run(Entry& entry, long frame);
  void Purge();

  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
  long currentFrame_ = 0;
};

}  // namespace wd
