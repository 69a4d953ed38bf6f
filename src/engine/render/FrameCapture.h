#pragma once
#include <string>

namespace wd {

class World;

// Draws the world as it stands and writes the picture as a PNG file. The engine
// has no renderer of its own: the front end implements this (the SDL software
// renderer in headless runs), so scripts can take screenshots without SDL being
// known here.
class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  // False (logged) when the picture could not be drawn or written.
  virtual bool Save(World& world, const std::string& path) = 0;
};

}  // namespace wd
