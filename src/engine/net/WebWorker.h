#pragma once
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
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

// The one background thread that runs every transfer on a curl multi handle.
// Jobs go in and replies come out through a mutex-guarded pair of queues; all curl
// handles are created, driven and freed on the worker thread (the main thread only
// wakes it with curl_multi_wakeup, which libcurl allows from any thread).
class WebWorker {
 public:
  WebWorker();
  // Stops the thread and drops transfers still running; their replies never come.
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
  bool WaitForReplies(std::chrono::milliseconds timeout);

 private:
  struct Transfer;

  void Run();
  void StartQueuedJobs();
  void StartTransfer(WebJob job);
  void FinishDoneTransfers();
  void DropTransfers();
  void Post(WebReply reply);

  CURLM* multi_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable repliesReady_;
  std::vector<WebJob> queued_;
  std::vector<WebReply> replies_;
  // Worker thread only.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
  std::thread thread_;
};

}  // namespace wd
