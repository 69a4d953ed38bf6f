#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace wd::test {

// Collects every line logged while it lives (plain and error) and keeps them off
// the terminal.
class CapturedLog {
 public:
  CapturedLog() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      lines_.emplace_back(line);
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    Log::SetEcho(false);
  }
  ~CapturedLog() {
    Log::SetSink(std::move(previous_));
    Log::SetEcho(true);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  int Count(std::string_view part) const { return CountIn(lines_, part); }
  bool Has(std::string_view part) const { return Count(part) > 0; }
  // A line that is exactly `line` (the ad code logs many lines that contain "Rewarded").
  bool HasLine(std::string_view line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }
  bool HasError(std::string_view part) const { return CountIn(errors_, part) > 0; }
  void Clear() {
    lines_.clear();
    errors_.clear();
  }

 private:
  static int CountIn(const std::vector<std::string>& lines, std::string_view part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }
  Log::Sink previous_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace wd::test
