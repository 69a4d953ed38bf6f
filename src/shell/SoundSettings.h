#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// An optional settings panel with two buttons that flip the sound and music flags
// of SoundManager and store them. The Image of the node "SoundOnOff" (and of
// "MusicOnOff"), found by name among the active nodes, is the flag's "off" mark.
// It only changes the flags; it starts, stops and mutes no source.
//
//   Start   reads the stored flags and shows the off mark of sound, or else of music.
class SoundSettings : public Component {
 public:
  static void Bind(ClassBinder<SoundSettings>& b);

  void SoundOnOff();
  void MusicOnOff();

  void Start() override;

 private:
  // Flips `flag` and shows the off mark of `markNode` exactly when it is now 0,
  // then stores both flags and commits the store.
  static void Flip(int& flag, std::string_view markNode);
  static void ShowOffMark(std::string_view markNode, bool shown);
};

}  // namespace wd
