/*
 * Runs web transfers on a background thread through one curl multi handle. Submit queues a job and
 * wakes the thread, which turns the job into a Transfer, drives it beside the others and posts a
 * WebReply when it ends. The caller collects replies with TakeReplies, or blocks for them in
 * WaitForReplies. The two queues are shared under one mutex, while the table of transfers is
 * touched by the worker thread alone.
 */
#include "engine/net/WebWorker.h"

#include <pthread.h>

#include <curl/curl.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "platform/core/Log.h"

namespace wd {
namespace {

// The longest sleep of the worker loop; socket activity, a curl timer or a wakeup ends it sooner.
constexpr int kMaxPollMs = 1000;
constexpr long kMaxRedirects = 10;
constexpr const char* kSecureProtocol = "https";
constexpr const char* kFirstRequestProtocolsForTests = "http,https";
constexpr const char* kFallbackCaBundle = "/etc/ssl/certs/ca-certificates.crt";
constexpr const char* kUserAgent = "weddingday";

// TLS writes to a socket the server closed raise SIGPIPE on the writing thread;
// blocking it here keeps a hostile or flaky server from killing the game.
void BlockSigpipeOnThisThread() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// Answers a job that got no transfer result; the status stays 0 because no HTTP answer exists.
WebReply Failure(std::uint64_t id, std::string error) {
  WebReply reply;
  reply.id = id;
  reply.result = WebResult::ConnectionError;
  reply.error = std::move(error);
  return reply;
}

// curl takes the length as an int, hence the size check. For empty text the length 0 makes curl
// measure the string itself, which again gives 0. The result is curl's memory, so it is copied and
// then released with curl_free.
std::optional<std::string> Escape(CURL* easy, const std::string& text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
  if (!escaped) return std::nullopt;
  std::string result(escaped);
  curl_free(escaped);
  return result;
}

// Fields a = "1 2" and b = "x&y" become a=1%202&b=x%26y. One field that cannot be escaped fails
// the whole form, so a partial body is not sent.
std::optional<std::string> EncodeForm(CURL* easy, const WebFormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    std::optional<std::string> escapedName = Escape(easy, name);
    std::optional<std::string> escapedValue = Escape(easy, value);
    if (!escapedName || !escapedValue) return std::nullopt;
    if (!body.empty()) body += '&';
    body += *escapedName + '=' + *escapedValue;
  }
  return body;
}

// One request and the buffers curl writes to while it runs. Configure gives curl raw pointers to
// this object and to errorText, so it must stay at one address until the handle is freed; the
// table therefore holds it by unique_ptr.
struct Transfer {
  std::uint64_t id = 0;
  std::string url;
  CURL* easy = nullptr;
  std::size_t maxBytes = 0;
  std::shared_ptr<const std::string> caBundle;  // kept alive for the transfer
  bool oversized = false;
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  // Refuses bytes beyond the cap, which makes curl abort the transfer.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never grows past maxBytes, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, a chunk of 10 is accepted and one of 11 is refused.
    if (bytes > self->maxBytes - self->body.size()) {
      self->oversized = true;
      return CURL_WRITEFUNC_ERROR;
    }
    self->body.append(data, bytes);
    return bytes;
  }

  void Configure(const WebLimits& limits, std::shared_ptr<const std::string> bundle) {
    maxBytes = limits.maxResponseBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                     limits.plainHttpFirstRequest ? kFirstRequestProtocolsForTests : kSecureProtocol);
    // Redirects stay on https even when the first address was allowed to be plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kSecureProtocol);
    caBundle = std::move(bundle);
    if (caBundle) {
      // With NOCOPY curl reads the PEM text in place, so the caBundle member must outlive the
      // handle's use of it.
      curl_blob blob{const_cast<char*>(caBundle->data()), caBundle->size(), CURL_BLOB_NOCOPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    // Keeps curl from using signals for its time-outs, which would not work reliably in a program
    // with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that has not answered is abandoned to its resolver thread when its
    // transfer times out or is freed, instead of waited for: the wait would stall
    // every transfer on this worker, and the program's exit, until the C library's
    // lookup gives up (5 s and more).
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Rejects an answer whose announced length is over the cap; OnBody counts the bytes that
    // really arrive, which also covers answers that announce no length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  }

  bool SetForm(const WebFormFields& fields) {
    std::optional<std::string> encoded = EncodeForm(easy, fields);
    if (!encoded) return false;
    // The size must be set before COPYPOSTFIELDS, which uses it to decide how much to copy. The
    // copy is needed because the encoded string ends with this method.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(encoded->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encoded->c_str());
    return true;
  }

  // Call this once, after the transfer has ended: it moves the body out. A 404 is a completed
  // transfer for curl, so it becomes a ProtocolError that still carries its body, whereas a
  // transfer that failed midway returns no partial body.
  WebReply Reply(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    WebReply reply;
    reply.id = id;
    reply.status = status;
    // Checked before the general error, since a refusal by OnBody would otherwise be reported as a
    // mere write failure.
    if (oversized || code == CURLE_FILESIZE_EXCEEDED) {
      reply.result = WebResult::ConnectionError;
      reply.error = "Answer from " + url + " is larger than the limit of " +
                    std::to_string(maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      reply.result = WebResult::ConnectionError;
      // curl may leave the buffer empty; the generic text for the code then stands in.
      reply.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else {
      reply.body = std::move(body);
      reply.result = status >= 400 ? WebResult::ProtocolError : WebResult::Success;
      if (status >= 400) reply.error = "HTTP status " + std::to_string(status);
    }
    return reply;
  }
};

}  // namespace

// The mutex guards queued and replies. Raw pointers to this object are held by the thread, so it
// must be joined before the object is destroyed.
struct WebWorker::Impl {
  void Run();
  void StartQueuedJobs();
  void StartTransfer(WebJob job);
  void FinishDoneTransfers();
  void DropTransfers();
  void Post(WebReply reply);

  CURLM* multi = nullptr;
  std::atomic<bool> stopping{false};
  std::mutex mutex;
  std::condition_variable repliesReady;
  std::vector<WebJob> queued;
  std::vector<WebReply> replies;
  // Worker thread only.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::thread thread;
};

std::optional<std::string> WebWorker::SystemCaBundleWith(const std::string& path) {
  auto readAll = [](const std::string& file) -> std::optional<std::string> {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  std::optional<std::string> extra = readAll(path);
  if (!extra) return std::nullopt;
  InitLibrary();
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  const char* system = info && info->cainfo ? info->cainfo : kFallbackCaBundle;
  // An unreadable system bundle counts as empty, while an unreadable extra file has already failed
  // the call. The newline keeps the PEM blocks apart when the first file does not end with one.
  return readAll(system).value_or("") + "\n" + *extra;
}

void WebWorker::InitLibrary() {
  // The static runs the set-up once, even with concurrent callers, and keeps its result; after a
  // failure each later call logs it again.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) {
    Log::Error(std::string("Web: curl initialisation failed: ") + curl_easy_strerror(code));
  }
}

WebWorker::WebWorker() : impl_(std::make_unique<Impl>()) {
  InitLibrary();
  impl_->multi = curl_multi_init();
  if (!impl_->multi) {
    Log::Error("Web: cannot create the transfer handle; every request will fail");
    return;
  }
  // Started last, because Run uses the multi handle at once.
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

WebWorker::~WebWorker() {
  if (!impl_->multi) return;
  // The flag is set before the wakeup so that the loop sees it on leaving its poll. The join comes
  // before the clean-up because the worker uses the multi handle until Run returns, having
  // detached its transfers by then.
  impl_->stopping = true;
  curl_multi_wakeup(impl_->multi);
  impl_->thread.join();
  curl_multi_cleanup(impl_->multi);
}

void WebWorker::Submit(WebJob job) {
  if (!impl_->multi) {
    // Without a thread to answer, the failure is posted here, so the caller still receives a reply
    // for this id.
    impl_->Post(Failure(job.id, "Web transfers are unavailable"));
    return;
  }
  {
    std::lock_guard lock(impl_->mutex);
    impl_->queued.push_back(std::move(job));
  }
  // curl allows this call from another thread. A wakeup sent before the worker reaches its poll
  // makes that poll return at once, so a job queued in between does not wait out the sleep.
  curl_multi_wakeup(impl_->multi);
}

std::vector<WebReply> WebWorker::TakeReplies() {
  std::lock_guard lock(impl_->mutex);
  return std::exchange(impl_->replies, {});
}

bool WebWorker::WaitForReplies(std::chrono::milliseconds timeout) {
  std::unique_lock lock(impl_->mutex);
  // The condition covers replies that arrived before the call and spurious wakeups. The replies
  // stay queued for TakeReplies.
  return impl_->repliesReady.wait_for(lock, timeout, [this] { return !impl_->replies.empty(); });
}

void WebWorker::Impl::Post(WebReply reply) {
  {
    std::lock_guard lock(mutex);
    replies.push_back(std::move(reply));
  }
  repliesReady.notify_all();
}

void WebWorker::Impl::Run() {
  BlockSigpipeOnThisThread();
  while (!stopping) {
    StartQueuedJobs();
    int running = 0;
    curl_multi_perform(multi, &running);
    FinishDoneTransfers();
    curl_multi_poll(multi, nullptr, 0, kMaxPollMs, nullptr);
  }
  DropTransfers();
}

void WebWorker::Impl::StartQueuedJobs() {
  std::vector<WebJob> jobs;
  {
    std::lock_guard lock(mutex);
    // Taking the whole queue in one swap keeps the lock short; the transfers are set up without
    // it, and Post can take the same mutex when one fails.
    jobs.swap(queued);
  }
  for (WebJob& job : jobs) StartTransfer(std::move(job));
}

void WebWorker::Impl::StartTransfer(WebJob job) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = job.id;
  transfer->url = std::move(job.url);
  transfer->easy = curl_easy_init();
  if (!transfer->easy) {
    Post(Failure(job.id, "Cannot create a request for " + transfer->url));
    return;
  }
  transfer->Configure(job.limits, std::move(job.caBundle));
  if (job.form && !transfer->SetForm(*job.form)) {
    Post(Failure(job.id, "Cannot encode the form for " + transfer->url));
    // Returning early destroys the Transfer, which frees its curl handle.
    return;
  }
  CURL* easy = transfer->easy;
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    Post(Failure(job.id, "Cannot start the request for " + transfer->url));
    return;
  }
  transfers.emplace(easy, std::move(transfer));
}

void WebWorker::Impl::FinishDoneTransfers() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Removing the handle invalidates the message, so the handle and the code are copied out
    // first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(multi, easy);
    auto found = transfers.find(easy);
    if (found == transfers.end()) continue;
    // The reply is built before the erase, which frees the handle and the buffers it reads from.
    Post(found->second->Reply(code));
    transfers.erase(found);
  }
}

void WebWorker::Impl::DropTransfers() {
  // Each handle must leave the multi handle before clear() frees it. No replies are posted for
  // these transfers.
  for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi, easy);
  transfers.clear();
}

}  // namespace wd
