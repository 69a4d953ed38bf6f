// The browser's variant of WebWorker: every transfer goes through the page's
// fetch(), with the desktop's rules. Only https is fetched (the final address after
// redirects included); a page served from the loopback may also reach http on the
// loopback, where the local services stand-in answers. The answer is read as a
// stream and cut off as soon as it passes the byte cap; the connect time-out ends a
// request whose answer has not begun, the total time-out any request. The browser
// checks certificates itself: an extra certificate authority has no meaning here.
#include "engine/net/WebWorker.h"

#include <emscripten.h>

#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "platform/core/Log.h"

namespace wd {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// As application/x-www-form-urlencoded wants: every byte but letters, digits and
// "-._~" as %XX.
std::string Escape(const std::string& text) {
  std::string escaped;
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  return escaped;
}

std::string EncodeForm(const WebFormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(name) + '=' + Escape(value);
  }
  return body;
}

// The transfers of the live worker; the page's answers for others are dropped.
struct FetchState {
  std::unordered_set<std::uint64_t> running;
  std::vector<WebReply> replies;
};

FetchState*& Current() {
  static FetchState* current = nullptr;
  return current;
}

}  // namespace

struct WebWorker::Impl {
  FetchState state;
};

}  // namespace wd

extern "C" {

// Called by the page when a transfer ends; `error` is empty on an answer.
EMSCRIPTEN_KEEPALIVE void wd_fetch_done(double id, int status, char* body, int length, char* error, int result) {
  wd::FetchState* state = wd::Current();
  const auto key = static_cast<std::uint64_t>(id);
  if (state && state->running.erase(key)) {
    wd::WebReply reply;
    reply.id = key;
    reply.status = status;
    reply.result = static_cast<wd::WebResult>(result);
    if (body) reply.body.assign(body, static_cast<std::size_t>(length));
    if (error) reply.error = error;
    state->replies.push_back(std::move(reply));
  }
  std::free(body);
  std::free(error);
}

}  // extern "C"

namespace wd {
namespace {

// Starts one transfer; its end calls wd_fetch_done with the numbers of WebResult.
EM_JS(void, wd_fetch_start,
      (double id, const char* urlText, const char* formText, int hasForm, double maxBytes, double connectMs,
       double totalMs, int success, int protocolError, int connectionError),
      {
        const url = UTF8ToString(urlText);
        const form = hasForm ? UTF8ToString(formText) : null;
        const all = Module.wdFetches || (Module.wdFetches = new Map());
        const finish = (status, bytes, error, result) => {
          if (!all.has(id)) return;
          const entry = all.get(id);
          all.delete(id);
          clearTimeout(entry.connectTimer);
          clearTimeout(entry.totalTimer);
          let body = 0;
          if (bytes && bytes.length) {
            body = _malloc(bytes.length);
            HEAPU8.set(bytes, body);
          }
          let errorText = 0;
          if (error) {
            const size = lengthBytesUTF8(error) + 1;
            errorText = _malloc(size);
            stringToUTF8(error, errorText, size);
          }
          _wd_fetch_done(id, status, body, bytes ? bytes.length : 0, errorText, result);
        };
        const fail = (error) => finish(0, null, error, connectionError);
        const loopback = (host) => host === "127.0.0.1" || host === "localhost" || host === "[::1]";
        const allowed = (address) => {
          let parsed;
          try { parsed = new URL(address, location.href); } catch (e) { return false; }
          if (parsed.protocol === "https:") return true;
          return parsed.protocol === "http:" && loopback(parsed.hostname) && loopback(location.hostname);
        };
        const controller = new AbortController();
        const entry = { controller: controller, connectTimer: 0, totalTimer: 0, answered: false };
        all.set(id, entry);
        if (typeof fetch !== "function") return fail("Cannot fetch " + url + ": this runtime has no fetch");
        if (!allowed(url)) return fail("Refused " + url + ": only https is fetched");
        entry.connectTimer = setTimeout(() => {
          if (entry.answered) return;
          fail("Connection to " + url + " timed out after " + connectMs + " ms");
          controller.abort();
        }, connectMs);
        entry.totalTimer = setTimeout(() => {
          fail("Request to " + url + " timed out after " + totalMs + " ms");
          controller.abort();
        }, totalMs);
        const options = { signal: controller.signal, redirect: "follow", credentials: "omit", cache: "no-store" };
        if (form !== null) {
          options.method = "POST";
          options.headers = { "Content-Type": "application/x-www-form-urlencoded" };
          options.body = form;
        }
        (async () => {
          const response = await fetch(url, options);
          entry.answered = true;
          if (response.redirected && !allowed(response.url)) {
            controller.abort();
            return fail("Refused the redirect of " + url + " to " + response.url + ": only https is fetched");
          }
          const declared = Number(response.headers.get("Content-Length") || 0);
          if (declared > maxBytes) {
            controller.abort();
            return fail("Answer from " + url + " is larger than the limit of " + maxBytes + " bytes");
          }
          const parts = [];
          let size = 0;
          if (response.body) {
            const reader = response.body.getReader();
            for (;;) {
              const { done, value } = await reader.read();
              if (done) break;
              size += value.length;
              if (size > maxBytes) {
                controller.abort();
                return fail("Answer from " + url + " is larger than the limit of " + maxBytes + " bytes");
              }
              parts.push(value);
            }
          }
          const bytes = new Uint8Array(size);
          let at = 0;
          for (const part of parts) { bytes.set(part, at); at += part.length; }
          if (response.status >= 400)
            return finish(response.status, bytes, "HTTP status " + response.status, protocolError);
          finish(response.status, bytes, "", success);
        })().catch((error) => fail("Cannot fetch " + url + ": " + (error && error.message ? error.message : error)));
      });

// Ends every running transfer without an answer (their replies are dropped).
EM_JS(void, wd_fetch_abort_all, (), {
  const all = Module.wdFetches;
  if (!all) return;
  Module.wdFetches = new Map();
  for (const entry of all.values()) {
    clearTimeout(entry.connectTimer);
    clearTimeout(entry.totalTimer);
    entry.controller.abort();
  }
});

}  // namespace

std::optional<std::string> WebWorker::SystemCaBundleWith(const std::string& path) {
  static const bool said = [] {
    Log::Info("Web: the browser checks certificates itself; an extra certificate authority has no meaning here");
    return true;
  }();
  (void)said;
  (void)path;
  return std::string();
}

void WebWorker::InitLibrary() {}

WebWorker::WebWorker() : impl_(std::make_unique<Impl>()) { Current() = &impl_->state; }

WebWorker::~WebWorker() {
  wd_fetch_abort_all();
  if (Current() == &impl_->state) Current() = nullptr;
}

void WebWorker::Submit(WebJob job) {
  impl_->state.running.insert(job.id);
  const std::string form = job.form ? EncodeForm(*job.form) : std::string();
  wd_fetch_start(static_cast<double>(job.id), job.url.c_str(), form.c_str(), job.form ? 1 : 0,
                 static_cast<double>(job.limits.maxResponseBytes), static_cast<double>(job.limits.connectTimeout.count()),
                 static_cast<double>(job.limits.totalTimeout.count()), static_cast<int>(WebResult::Success),
                 static_cast<int>(WebResult::ProtocolError), static_cast<int>(WebResult::ConnectionError));
}

std::vector<WebReply> WebWorker::TakeReplies() { return std::exchange(impl_->state.replies, {}); }

bool WebWorker::WaitForReplies(std::chrono::milliseconds) { return !impl_->state.replies.empty(); }

}  // namespace wd
