#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/WebRequest.h"

namespace wd {

// Bounds applied to every request started after they are set.
struct WebLimits {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  std::size_t maxResponseBytes = 8u << 20;
  // Only https is fetched, for the first request and for every redirect. Tests
  // against a plain local server allow http for the first request alone.
  bool plainHttpFirstRequest = false;
};

using WebFormFields = std::vector<std::pair<std::string, std::string>>;

// One request with bounds of its own: a GET, a form POST (`form` set) or a texture
// download (`texture`), limited by `limits` instead of Web::Limits().
struct WebFetch {
  std::string url;
  std::optional<WebFormFields> form;
  bool texture = false;
  WebLimits limits;
};

// HTTP(S) requests run on one background thread; their results reach the game only
// through DeliverCompleted(), which the engine calls once per frame on the main thread.
// Only https is fetched (redirects included), TLS certificates are verified,
// and answers beyond WebLimits::maxResponseBytes are cut off as a ConnectionError.
// While Network::Reachable() is false, new requests fail with a ConnectionError
// without touching the network.
//
// Web keeps every request alive until it is delivered, so a caller may drop its
// pointer and rely on OnDone alone.
class Web {
 public:
  static WebRequestPtr Get(const std::string& url);
  // POST with an application/x-www-form-urlencoded body; names and values are escaped.
  static WebRequestPtr PostForm(const std::string& url, const WebFormFields& fields);
  // GET whose body is decoded as a PNG into texture() at delivery.
  static WebRequestPtr GetTexture(const std::string& url);
  static WebRequestPtr Fetch(const WebFetch& fetch);

  // Main thread, once per frame: completes finished requests and runs their OnDone
  // callbacks. Callbacks may start new requests; those are delivered by a later call.
  static void DeliverCompleted();

  // Blocks until a finished request awaits DeliverCompleted() or `timeout` passes;
  // for headless tools and tests that would otherwise spin. Returns whether one is ready.
  static bool WaitUntilReady(std::chrono::milliseconds timeout);
  // Whether a request has been started and not yet delivered.
  static bool HasPending();

  // Stops and joins the worker. Requests not yet delivered are abandoned: they stay
  // InProgress, their callbacks never run and are released. Safe to call repeatedly;
  // the next request starts a fresh worker.
  static void Shutdown();

  static void SetLimits(const WebLimits& limits);
  static const WebLimits& Limits();

  // Trusts the certificate authorities of this PEM file beside the system's own, for
  // requests started after the call (a local test service); empty: the system's only.
  // Returns false (logged) when the file cannot be read.
  static bool SetExtraCaFile(const std::string& path);
};

}  // namespace wd
