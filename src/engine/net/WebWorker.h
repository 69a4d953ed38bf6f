#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Web.h"

namespace wd {

// What the main thread asks the worker to fetch.
struct WebJob {
  std::uint64_t id = 0;
  std::string url;
  std::optional<WebFormFields> form;  // present for a form POST
  WebLimits limits;
  std::shared_ptr<const std::string> caBundle;  // PEM text; null: the system's authorities
};

// What the worker hands back; Web turns it into the request's final state.
struct WebReply {
  std::uint64_t id = 0;
  WebResult result = WebResult::ConnectionError;
  long status = 0;
  std::string body;
  std::string error;
};

// Runs every transfer and hands its reply back to the main thread, which takes
// the replies once per frame. Two variants behind this one class: on the desktop
// (WebWorker.cpp) one background thread runs every transfer on a curl multi handle,
// jobs and replies passing through a mutex-guarded pair of queues, all curl handles
// created, driven and freed on that thread; in the browser (WebWorker.web.cpp) the
// browser's fetch runs them and its answers arrive between frames.
class WebWorker {
 public:
  WebWorker();
  // Stops the transfers still running; their replies never come.
  ~WebWorker();
  WebWorker(const WebWorker&) = delete;
  WebWorker& operator=(const WebWorker&) = delete;

  // Sets up the transfer library (and its TLS library) once per process. Their
  // clean-up runs at exit in the reverse order of set-up: whatever owns a worker
  // calls this before it is itself complete, so that the worker is stopped before
  // the libraries go, and no transfer still under way touches them afterwards.
  static void InitLibrary();

  void Submit(WebJob job);
  // The system's certificate bundle followed by the PEM file at `path`; nullopt
  // when that file cannot be read.
  static std::optional<std::string> SystemCaBundleWith(const std::string& path);
  std::vector<WebReply> TakeReplies();
  // Waits up to `timeout` for a reply (the browser cannot wait: it answers at once).
  bool WaitForReplies(std::chrono::milliseconds timeout);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wd
