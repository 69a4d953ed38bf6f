#pragma once
#include <string>

namespace wd {

// A TrueType font of the asset folder; the front end rasterises it at the sizes used.
class Font {
 public:
  explicit Font(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace wd
