/*
 * Swaps the log sink for one that keeps error lines in memory, and puts the earlier sink back on
 * destruction, so nested captures must end in reverse order of creation.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace wd {

// Collects the error lines logged while it lives.
class CapturedErrors {
 public:
  CapturedErrors() {
    // The sink holds a pointer to this object, hence no copying; lines of other levels are
    // dropped.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) lines_.emplace_back(line);
    });
  }
  ~CapturedErrors() { Log::SetSink(std::move(previous_)); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view part) const {
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  Log::Sink previous_;
  std::vector<std::string> lines_;
};

}  // namespace wd
