#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {

// A scene load in the background: the new tree is built off-world, reports
// progress for a frame, then replaces the current scene at the end of a frame.
class BackgroundLoad : public SceneLoad {
 public:
  BackgroundLoad(std::string name, std::vector<std::unique_ptr<Node>> roots)
      : name_(std::move(name)), roots_(std::move(roots)) {}

  float progress() const override { return done_ ? 1.0f : progress_; }
  bool done() const override { return done_; }
  const std::string& sceneName() const override { return name_; }

  void Advance() { progress_ = progress_ < 0.5f ? 0.5f : 0.9f; }
  bool ReadyToSwitch() const { return !done_ && progress_ >= 0.9f; }
  std::vector<std::unique_ptr<Node>> TakeRoots() { return std::move(roots_); }
  void MarkDone() { done_ = true; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace wd
