#include "engine/render/DrawnFrame.h"

#include <utility>

namespace wd {

std::uint64_t DrawnFrame::VersionOf(const DrawCommand& command) {
  return command.texture ? command.texture->version() : 0;
}

bool DrawnFrame::Same(const DrawList& list) const {
  if (!valid_ || list.commands() != drawn_.commands()) return false;
  const auto& commands = drawn_.commands();
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (VersionOf(commands[i]) != versions_[i]) return false;
  return true;
}

void DrawnFrame::Remember(DrawList& list) {
  std::swap(drawn_, list);
  list.Clear();
  versions_.clear();
  for (const DrawCommand& command : drawn_.commands()) versions_.push_back(VersionOf(command));
  valid_ = true;
}

void DrawnFrame::Forget() {
  drawn_.Clear();
  versions_.clear();
  valid_ = false;
}

}  // namespace wd
