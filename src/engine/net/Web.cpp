#include "platform/net/Web.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/net/WebWorker.h"
#include "platform/net/Network.h"
#include "platform/assets/Png.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

struct Pending {
  WebRequestPtr request;
  bool decodeTexture = false;
};

// Main thread only; the worker has its own locked queues.
struct WebState {
  // The transfer library is set up first, so that its clean-up at exit comes after
  // this state's, which stops the worker.
  WebState() { WebWorker::InitLibrary(); }

  std::unique_ptr<WebWorker> worker;
  std::unordered_map<std::uint64_t, Pending> pending;
  std::vector<WebReply> localReplies;  // answered without the network (offline)
  std::uint64_t nextId = 1;
  WebLimits limits;
  std::shared_ptr<const std::string> caBundle;  // null: the system's authorities
  bool delivering = false;
};

WebState& State() {
  static WebState state;
  return state;
}

WebRequestPtr Start(const std::string& url, std::optional<WebFormFields> form, bool texture,
                    const WebLimits& limits) {
  WebState& s = State();
  auto request = std::make_shared<WebRequest>(url);
  const std::uint64_t id = s.nextId++;
  s.pending.emplace(id, Pending{request, texture});
  if (!Network::Reachable()) {
    WebReply reply;
    reply.id = id;
    reply.result = WebResult::ConnectionError;
    reply.error = "Network is unreachable";
    s.localReplies.push_back(std::move(reply));
    return request;
  }
  if (!s.worker) s.worker = std::make_unique<WebWorker>();
  s.worker->Submit(WebJob{id, url, std::move(form), limits, s.caBundle});
  return request;
}

// Textures are engine objects of the main thread, so decoding happens at delivery.
// A body that is not a PNG turns the request into a ProtocolError: Success always
// comes with a picture.
TexturePtr DecodeTexture(const std::string& url, WebReply& reply) {
  if (reply.result != WebResult::Success) return nullptr;
  std::string why;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.body.data());
  TexturePtr texture = Png::Decode(std::span<const std::uint8_t>(bytes, reply.body.size()), &why);
  if (texture) {
    texture->SetName(url);
    return texture;
  }
  reply.result = WebResult::ProtocolError;
  reply.error = "Answer from " + url + " is not a PNG image" + (why.empty() ? "" : ": " + why);
  return nullptr;
}

class DeliveringScope {
 public:
  explicit DeliveringScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~DeliveringScope() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

WebRequestPtr Web::Get(const std::string& url) { return Start(url, std::nullopt, false, State().limits); }

WebRequestPtr Web::PostForm(const std::string& url, const WebFormFields& fields) {
  return Start(url, fields, false, State().limits);
}

WebRequestPtr Web::GetTexture(const std::string& url) { return Start(url, std::nullopt, true, State().limits); }

WebRequestPtr Web::Fetch(const WebFetch& fetch) { return Start(fetch.url, fetch.form, fetch.texture, fetch.limits); }

void Web::DeliverCompleted() {
  WebState& s = State();
  // A callback that calls this again gets nothing; the outer call is still delivering.
  if (s.delivering) return;
  DeliveringScope scope(s.delivering);
  std::vector<WebReply> replies = std::exchange(s.localReplies, {});
  if (s.worker) {
    for (WebReply& reply : s.worker->TakeReplies()) replies.push_back(std::move(reply));
  }
  for (WebReply& reply : replies) {
    // Looked up one at a time: a callback may have called Shutdown meanwhile.
    auto found = s.pending.find(reply.id);
    if (found == s.pending.end()) continue;
    Pending pending = std::move(found->second);
    s.pending.erase(found);
    WebRequest& request = *pending.request;
    TexturePtr texture = pending.decodeTexture ? DecodeTexture(request.url(), reply) : nullptr;
    request.Complete(reply.result, reply.status, std::move(reply.body), std::move(reply.error),
                     std::move(texture));
  }
}

bool Web::WaitUntilReady(std::chrono::milliseconds timeout) {
  WebState& s = State();
  if (!s.localReplies.empty()) return true;
  if (!s.worker || s.pending.empty()) return false;
  return s.worker->WaitForReplies(timeout);
}

bool Web::HasPending() { return !State().pending.empty(); }

void Web::Shutdown() {
  WebState& s = State();
  s.worker.reset();
  // Released only after the state is clean, in case a dropped callback's captures
  // start requests from their destructors.
  auto abandoned = std::exchange(s.pending, {});
  s.localReplies.clear();
  for (auto& [id, pending] : abandoned) pending.request->Abandon();
}

void Web::SetLimits(const WebLimits& limits) { State().limits = limits; }

bool Web::SetExtraCaFile(const std::string& path) {
  WebState& s = State();
  if (path.empty()) {
    s.caBundle = nullptr;
    return true;
  }
  std::optional<std::string> bundle = WebWorker::SystemCaBundleWith(path);
  if (!bundle) {
    Log::Error("Web: cannot read the certificate authority file '" + path + "'; it is not trusted");
    return false;
  }
  s.caBundle = std::make_shared<const std::string>(std::move(*bundle));
  return true;
}
const WebLimits& Web::Limits() { return State().limits; }

}  // namespace wd
