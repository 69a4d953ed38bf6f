#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace wd::test {

// Collects error lines while alive and keeps them off the terminal.
class CapturedLog {
 public:
  CapturedLog() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    Log::SetEcho(false);
  }
  ~CapturedLog() {
    Log::SetSink(std::move(previous_));
    Log::SetEcho(true);
  }
  const std::vector<std::string>& Errors() const { return errors_; }
  bool HasError(std::string_view part) const {
    for (const std::string& line : errors_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  Log::Sink previous_;
  std::vector<std::string> errors_;
};

// A fresh folder under the test temp dir, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = ::testing::TempDir() + "wd-storage-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    EXPECT_FALSE(path_.empty()) << "mkdtemp failed";
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace wd::test
