/*
 * Collects log lines in a growing vector and treats those from index windowStart_ onward as the
 * window, so a restart moves the index and erases nothing.
 */
#include "engine/script/ScriptLog.h"

#include <algorithm>

namespace wd {

ScriptLog::ScriptLog() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (previous_) previous_(level, line);
  });
}

ScriptLog::~ScriptLog() { Log::SetSink(std::move(previous_)); }

const std::string* ScriptLog::FindInWindow(std::string_view text) const {
  for (std::size_t i = windowStart_; i < lines_.size(); ++i)
    if (lines_[i].find(text) != std::string::npos) return &lines_[i];
  return nullptr;
}

std::vector<std::string> ScriptLog::WindowTail(std::size_t count) const {
  // Clamping to windowSize() keeps from at or after windowStart_: 10 lines with a window of 3 and
  // a count of 5 give from = 7.
  const std::size_t from = lines_.size() - std::min(count, windowSize());
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

void ScriptLog::EndGroup() {
  if (!restartPending_) return;
  restartPending_ = false;
  windowStart_ = lines_.size();
}

}  // namespace wd
