#pragma once
#include <string>

namespace wd {

// A sound file of the asset folder. The engine reads its length from the Ogg Vorbis
// headers so that playing state is known without an audio device (headless runs).
class AudioClip {
 public:
  AudioClip(std::string path, double lengthSeconds) : path_(std::move(path)), length_(lengthSeconds) {}
  const std::string& path() const { return path_; }
  double length() const { return length_; }

 private:
  std::string path_;
  double length_;
};

}  // namespace wd
