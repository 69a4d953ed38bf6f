#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace wd {

// The log lines a script run has seen, for "expect log" and "expect nolog".
// While it lives it is the log's sink, passing every line on to the sink that
// was installed before it.
//
// The window: log expectations look at the lines logged since the previous
// "expect log" (from the start of the run for the first). Consecutive log
// expectations form one group and all see the same window; once a group that
// holds an "expect log" is over, the window restarts at the end of the log, so
// the next group sees only lines logged after it.
class ScriptLog {
 public:
  ScriptLog();
  ~ScriptLog();
  ScriptLog(const ScriptLog&) = delete;
  ScriptLog& operator=(const ScriptLog&) = delete;

  // The first line of the window containing `text`, or null.
  const std::string* FindInWindow(std::string_view text) const;
  std::size_t windowSize() const { return lines_.size() - windowStart_; }
  // The last `count` lines of the window, oldest first.
  std::vector<std::string> WindowTail(std::size_t count) const;

  // An "expect log" was checked: the window restarts once its group is over.
  void RestartAfterGroup() { restartPending_ = true; }
  // A command other than a log expectation is about to run.
  void EndGroup();

 private:
  std::vector<std::string> lines_;
  std::size_t windowStart_ = 0;
  bool restartPending_ = false;
  Log::Sink previous_;
};

}  // namespace wd
