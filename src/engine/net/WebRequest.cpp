#include "platform/net/WebRequest.h"

#include <exception>

#include "platform/core/Log.h"

namespace wd {
namespace {

// A throwing callback is reported and must not keep the other callbacks, or the
// other requests delivered in the same frame, from running.
void RunReported(const WebRequest::Callback& callback, WebRequest& request) {
  try {
    callback(request);
  } catch (const std::exception& e) {
    Log::Error("Web request callback for " + request.url() + " threw: " + e.what());
  } catch (...) {
    Log::Error("Web request callback for " + request.url() + " threw an unknown exception");
  }
}

}  // namespace

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

void WebRequest::OnDone(Callback callback) {
  if (!callback) return;
  if (done()) {
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void WebRequest::Complete(WebResult result, long status, std::string text, std::string error,
                          TexturePtr texture) {
  result_ = result;
  status_ = status;
  text_ = std::move(text);
  error_ = std::move(error);
  texture_ = std::move(texture);
  // Callbacks may add further callbacks; those see done() and run at once.
  std::vector<Callback> callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (const Callback& callback : callbacks) RunReported(callback, *this);
}

}  // namespace wd
