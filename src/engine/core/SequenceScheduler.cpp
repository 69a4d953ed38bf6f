/*
 * Runs coroutines in steps: Start runs one up to its first wait, then the Resume methods, through
 * Pass, pick the entries whose innermost wait is due and hand them to Run. An entry holds only the
 * root frame; nested children are reached through the Child waits in the promises. Stopping merely
 * marks an entry, and Purge destroys the marked frames at the end of a pass. Because resumed code
 * may start or stop sequences, entries are found again by id after each resume.
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

// from_address checks nothing, so the handle must belong to a coroutine with Sequence's promise
// type.
Sequence::Handle AsSequence(std::coroutine_handle<> handle) {
  return Sequence::Handle::from_address(handle.address());
}

// The whole chain waits for its deepest child, so that child's wait decides when the entry is due.
Sequence::Handle Innermost(Sequence::Handle handle) {
  while (handle.promise().wait.kind == SequenceWait::Kind::Child && handle.promise().wait.child)
    handle = AsSequence(handle.promise().wait.child);
  return handle;
}

// A child's frame belongs to the Sequence object its parent awaits, which lives
// in the parent's frame: destroying the root destroys the whole chain.
void DestroyChain(Sequence::Handle root) { root.destroy(); }

std::string Describe(ObjectId owner) {
  // The cast relies on Start having taken the id from a Component.
  auto* component = static_cast<Component*>(Object::Resolve(owner));
  if (!component) return "a destroyed component";
  return component->typeName() + " on \"" + component->node().Path() + "\"";
}

}  // namespace

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
  if (!sequence) return {};
  entries_.push_back({++lastId_, owner.id(), sequence.Release(), currentFrame_});
  const std::uint64_t id = lastId_;
  // Run at once up to the first wait; the entry may move while it runs, so find it again.
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  Run(*it, currentFrame_);
  return {id};
}

void SequenceScheduler::Stop(SequenceHandle handle) {
  // Only marks the entry, since a sequence may stop itself while its frame is running; Purge
  // destroys it later.
  for (Entry& e : entries_)
    if (e.id == handle.id) e.stopped = true;
}

void SequenceScheduler::StopAllOf(ObjectId owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.stopped = true;
}

void SequenceScheduler::ResumeFrame(long frame, double time) { Pass(Phase::Frame, frame, time); }
void SequenceScheduler::ResumeFixedStep(long frame) { Pass(Phase::FixedStep, frame, 0); }
void SequenceScheduler::ResumeEndOfFrame(long frame) { Pass(Phase::EndOfFrame, frame, 0); }

bool SequenceScheduler::Due(const Entry& entry, Phase phase, long frame, double time) const {
  const SequenceWait& wait = Innermost(entry.root).promise().wait;
  using Kind = SequenceWait::Kind;
  switch (phase) {
    case Phase::FixedStep:
      return wait.kind == Kind::FixedStep;
    case Phase::EndOfFrame:
      return wait.kind == Kind::EndOfFrame;
    case Phase::Frame:
      // A wait set in frame 7 is not due in frame 7, however short it is, but can be from frame 8
      // on.
      if (entry.waitFrame >= frame) return false;
      if (wait.kind == Kind::NextFrame || wait.kind == Kind::None) return true;
      // The small tolerance keeps a rounding error in the summed time from costing one more frame.
      if (wait.kind == Kind::Seconds) return time >= wait.until - 1e-9;
      if (wait.kind == Kind::Until) return !wait.ready || wait.ready();
      return false;
  }
  return false;
}

void SequenceScheduler::Pass(Phase phase, long frame, double time) {
  currentFrame_ = frame;
  // Sequences started during this pass wait for the next one.
  const std::size_t count = entries_.size();
  // The second bound matters if a resumed sequence causes the list to be cleared, which would
  // leave fewer entries than were counted.
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.stopped || entry.running || !Object::Resolve(entry.owner)) continue;
    if (Due(entry, phase, frame, time)) Run(entries_[i], frame);
  }
  Purge();
}

void SequenceScheduler::Run(Entry& entryRef, long frame) {
  const std::uint64_t id = entryRef.id;
  auto find = [&]() -> Entry* {
    for (Entry& e : entries_)
      if (e.id == id) return &e;
    return nullptr;
  };
  Entry* entry = &entryRef;
  entry->running = true;
  // Resuming starts at the deepest child; its parents are suspended until it finishes.
  Sequence::Handle current = Innermost(entry->root);
  for (;;) {
    current.resume();
    entry = find();  // a sequence may start others, which can move entries
    if (current.promise().error) {
      try {
        std::rethrow_exception(current.promise().error);
      } catch (const std::exception& e) {
        Log::Error("Sequence of " + Describe(entry->owner) + " failed: " + e.what());
      } catch (...) {
        Log::Error("Sequence of " + Describe(entry->owner) + " failed with an unknown exception");
      }
      // An exception ends the entire sequence, even when a child threw it: the parent is not
      // resumed and cannot catch it.
      entry->stopped = true;
      break;
    }
    // The resumed code may have stopped its own sequence, so neither a parent nor a new child may
    // run after that.
    if (entry->stopped) break;
    if (current.done()) {
      const std::coroutine_handle<> parent = current.promise().parent;
      if (!parent) break;  // the whole sequence finished
      auto parentHandle = AsSequence(parent);
      // Clearing the Child wait also keeps Innermost from walking into the finished child. The
      // parent then goes on in this same pass, so returning from a child costs no frame.
      parentHandle.promise().wait = {};  // the parent's awaited Sequence frees the child
      current = parentHandle;
      continue;
    }
    const SequenceWait& wait = current.promise().wait;
    if (wait.kind == SequenceWait::Kind::Child) {
      current = AsSequence(wait.child);  // a newly awaited child runs at once
      continue;
    }
    break;
  }
  entry->running = false;
  entry->waitFrame = frame;
  // A finished root is marked like a stopped one, so that Purge has a single case to collect.
  if (entry->root.done()) entry->stopped = true;
}

void SequenceScheduler::Purge() {
  std::vector<Sequence::Handle> finished;
  std::erase_if(entries_, [&](const Entry& e) {
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running entry
    // stays for a later purge.
    if (e.running) return false;
    if (e.stopped || !Object::Resolve(e.owner)) {
      finished.push_back(e.root);
      return true;
    }
    return false;
  });
  // Destroy after erasing: a frame's locals may start or stop sequences as they go.
  for (Sequence::Handle h : finished) DestroyChain(h);
}

void SequenceScheduler::AddWakes(FrameWake& wake) const {
  for (const Entry& entry : entries_) {
    if (entry.stopped || !Object::Resolve(entry.owner)) continue;
    const SequenceWait& wait = Innermost(entry.root).promise().wait;
    // Only a seconds wait has a known end; a condition has to be asked again each frame.
    if (wait.kind == SequenceWait::Kind::Seconds) wake.WakeAt(wait.until);
    else wake.RequestNextFrame();
  }
}

void SequenceScheduler::Clear() {
  std::vector<Entry> all;
  // The list is emptied first, so locals that stop or start sequences while being destroyed do not
  // disturb the loop.
  all.swap(entries_);
  for (Entry& e : all) DestroyChain(e.root);
}

}  // namespace wd
