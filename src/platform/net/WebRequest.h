#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Sequence.h"
#include "platform/render/Texture.h"

namespace wd {

// How a web request ended.
// - ConnectionError: no usable answer arrived (network unreachable, DNS, refused
//   connection, time-out, TLS failure, a link that is not http/https, or an answer
//   larger than the size limit, whose body is then discarded).
// - ProtocolError: the server answered, but with an HTTP status of 400 or more, or,
//   for a texture download, with a body that is not a decodable PNG. text() and
//   status() still hold the answer.
// - Success: anything else; for a texture download texture() is then never null.
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

// One HTTP request started through Web. It is filled in and marked done only on the
// main thread, inside Web::DeliverCompleted(), so game code can read it without locks.
class WebRequest {
 public:
  using Callback = std::function<void(WebRequest&)>;

  explicit WebRequest(std::string url);

  const std::string& url() const { return url_; }
  bool done() const { return result_ != WebResult::InProgress; }
  WebResult result() const { return result_; }
  // HTTP status of the final answer; 0 when none arrived.
  long status() const { return status_; }
  // Body of the answer, as received (for texture downloads too).
  const std::string& text() const { return text_; }
  // Why the request failed; empty on success.
  const std::string& error() const { return error_; }
  // The decoded picture of a texture download; null otherwise or on failure.
  TexturePtr texture() const { return texture_; }

  // Runs `callback` on the main thread when the request is delivered, or at once if
  // it already was. Several callbacks run in the order they were added.
  void OnDone(Callback callback);

 private:
  friend class Web;
  void Complete(WebResult result, long status, std::string text, std::string error,
                TexturePtr texture);
  // Web is shutting down: the request stays InProgress and its callbacks are dropped.
  void Abandon() { callbacks_.clear(); }

  std::string url_;
  WebResult result_ = WebResult::InProgress;
  long status_ = 0;
  std::string text_;
  std::string error_;
  TexturePtr texture_;
  std::vector<Callback> callbacks_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

// In a timed sequence: `co_await WaitForRequest(request);` resumes in the first
// frame after the request was delivered (done) on the main thread.
inline detail::WaitAwaiter WaitForRequest(WebRequestPtr request) {
  return WaitUntil([request = std::move(request)] { return !request || request->done(); });
}

}  // namespace wd
