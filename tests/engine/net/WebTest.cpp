/*
 * Runs Web against a real HTTP server on the loopback address and checks what a request reports
 * afterwards: result kind, status, body, error text and decoded texture. The fixture lowers the
 * limits, starts the server, and in TearDown puts Web's and Network's process-wide settings back.
 * A request finishes on a worker, but its outcome shows only once the test's own thread calls
 * Web::DeliverCompleted, so most tests start a request and then pump deliveries until it is done.
 * Name lookups pass through a replacement getaddrinfo at the end, which lets one test hold a
 * lookup open for as long as it likes.
 */
#include "platform/net/Web.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/StorageTestSupport.h"
#include "platform/net/Network.h"
#include "platform/assets/Png.h"

namespace wd {
namespace {

using namespace std::chrono_literals;

// The response limit in force during these tests. /exact sends precisely this many bytes and must
// succeed, while the two /big routes send four times as many and must fail. One test spells the
// number out in an expected message, so the two change together.
constexpr std::size_t kTestLimit = 1000;

// A name whose lookup never answers until the test lets it go, as with a resolver
// whose answers are lost on the way; every other name is looked up as usual.
class StalledLookup {
 public:
  static constexpr const char* kHost = "stalled-lookup.test";

  // Clears both flags before a new stalled request. They are static and stay set after a run, so
  // without this a later stall would return at once and WaitEntered would report a lookup that had
  // not begun.
  static void Arm() {
    std::lock_guard lock(mutex_);
    entered_ = released_ = false;
  }
  // Returns false if no lookup of kHost began in time. The predicate also covers a lookup that
  // began before this call, whose notification nobody was waiting for.
  static bool WaitEntered(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [] { return entered_; });
  }
  // The flag stays set, so a lookup that enters after the release passes straight through.
  static void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Runs on whichever thread called getaddrinfo. It announces itself before it waits, and the wait
  // gives the mutex back, which lets WaitEntered and Release get in meanwhile.
  static void Stall() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [] { return released_; });
  }

 private:
  // Static because the replaced getaddrinfo is a plain C function with no object to reach the test
  // through.
  static inline std::mutex mutex_;
  static inline std::condition_variable changed_;
  static inline bool entered_ = false, released_ = false;
};


// A 3 x 2 picture whose three set pixels are the ones TextureDownloadDecodesPng reads back. The
// alpha of 128 shows that partial transparency survives the download, and the position (2, 1) that
// rows and columns are not swapped.
std::string PngBytes() {
  Texture picture(3, 2);
  picture.SetPixel(0, 0, {255, 0, 0, 255});
  picture.SetPixel(1, 0, {0, 255, 0, 128});
  picture.SetPixel(2, 1, {0, 0, 255, 255});
  std::vector<std::uint8_t> bytes = Png::Encode(picture);
  return {bytes.begin(), bytes.end()};
}

// A local HTTP server on a random port of 127.0.0.1, answering the routes the
// tests ask for and recording what it received.
class StubServer {
 public:
  // The port is bound before the thread starts, so port_ is known when the constructor returns and
  // Url() can be used without waiting for the server.
  StubServer() {
    AddRoutes();
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // The slow route is released first: a handler still parked there would keep the join waiting for
  // up to 5 s. The join must precede the destruction of the members that the handlers use.
  ~StubServer() {
    ReleaseSlow();
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int hits() const { return hits_; }
  // Returns a copy made under the lock, since a handler on a server thread may replace the map at
  // any moment.
  std::multimap<std::string, std::string> formFields() {
    std::lock_guard lock(mutex_);
    return formFields_;
  }
  std::string formContentType() {
    std::lock_guard lock(mutex_);
    return formContentType_;
  }
  // The flag is never cleared, so once released, every later /slow request of this server is
  // answered without a wait.
  void ReleaseSlow() {
    {
      std::lock_guard lock(mutex_);
      slowReleased_ = true;
    }
    slowRelease_.notify_all();
  }

 private:
  void AddRoutes() {
    // Counts a request before a route is chosen, so unknown paths count too. Returning Unhandled
    // passes the request on to its normal route.
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++hits_;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello world", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("{\"oops\":true}", "application/json");
    });
    // The relative target keeps the http scheme, which makes this a redirect to plain http.
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hello");
    });
    server_.Get("/redirect-to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    server_.Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(PngBytes(), "image/png");
    });
    server_.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kTestLimit, 'x'), "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4 * kTestLimit, 'x'), "text/plain");
    });
    // Sends 40 chunks of 100 bytes, 4000 in all, without a Content-Length. The client can't refuse
    // it from the headers and has to count while it receives. The offset is the number of bytes
    // sent so far.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 4 * kTestLimit) {
          sink.done();
          return true;
        }
        const std::string chunk(100, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // The 5 s hold outlasts the fixture's total time-out of 4 s, so an unreleased request is
      // given up by the client before the server answers. Waiting releases mutex_, so /form and
      // ReleaseSlow are not blocked by it.
      slowRelease_.wait_for(lock, 5s, [this] { return slowReleased_; });
      res.set_content("late", "text/plain");
    });
    // The fields are stored before the answer is sent, so a test that has received "ok" finds them
    // in place.
    server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      formFields_ = {req.params.begin(), req.params.end()};
      formContentType_ = req.get_header_value("Content-Type");
      res.set_content("ok", "text/plain");
    });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Atomic because server threads count while the test thread reads.
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::condition_variable slowRelease_;
  bool slowReleased_ = false;
  std::multimap<std::string, std::string> formFields_;
  std::string formContentType_;
};

// A port on 127.0.0.1 that is bound but never listens, so connecting is refused.
class ClosedPort {
 public:
  ClosedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system to pick a free one, and getsockname then reads back which it
    // was. The socket stays open for the object's lifetime, so no other program can take the port
    // and start answering on it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~ClosedPort() { ::close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Delivers until the request is done, for at most 5 s.
bool DeliverUntilDone(const WebRequestPtr& request) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!request->done() && std::chrono::steady_clock::now() < deadline) {
    // The wait may end because of some other request's result, so the loop looks at this request
    // again after each delivery. The short wait also keeps the overall deadline close to 5 s.
    Web::WaitUntilReady(50ms);
    Web::DeliverCompleted();
  }
  return request->done();
}

// Gives each test a fresh server and short limits. The time-outs are ordered: connecting may take
// 2 s and a whole request 4 s, both below the 5 s of DeliverUntilDone, so a stuck request is seen
// to fail rather than to stay pending.
class WebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WebLimits limits;
    limits.connectTimeout = 2s;
    limits.totalTimeout = 4s;
    limits.maxResponseBytes = kTestLimit;
    limits.plainHttpFirstRequest = true;  // the stub server speaks plain http
    Web::SetLimits(limits);
  }
  // Web is shut down before its limits go back, so no request of this test is still running under
  // the restored values. Reachability is reset too, because the offline test may stop early at a
  // failed assertion while it is off.
  void TearDown() override {
    stub_.ReleaseSlow();
    Web::Shutdown();
    Web::SetLimits(WebLimits{});
    Network::SetReachable(true);
  }

  // Declared before the server, so it is destroyed after the server's thread has ended.
  test::CapturedLog log_;
  StubServer stub_;
};

struct GetCase {
  std::string path;
  WebResult result;
  long status;
  std::string body;
};

// An HTTP error status is still an answer: it gives ProtocolError but keeps its status and body.
// The error text is empty exactly when the result is Success.
TEST_F(WebTest, GetReportsResultKindStatusAndBody) {
  const std::vector<GetCase> cases = {
      {"/hello", WebResult::Success, 200, "hello world"},
      {"/missing", WebResult::ProtocolError, 404, "no such page"},
      {"/broken", WebResult::ProtocolError, 500, "{\"oops\":true}"},
      {"/exact", WebResult::Success, 200, std::string(kTestLimit, 'x')},
  };
  for (const GetCase& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequestPtr request = Web::Get(stub_.Url(c.path));
    ASSERT_TRUE(DeliverUntilDone(request));
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->status(), c.status);
    EXPECT_EQ(request->text(), c.body);
    EXPECT_EQ(request->error().empty(), c.result == WebResult::Success) << request->error();
    EXPECT_EQ(request->url(), stub_.Url(c.path));
  }
}

// Covers a refused connection, forbidden redirects and schemes, a malformed address and oversized
// bodies. Even where bytes had already arrived, as with /big-chunked, no partial text may be
// visible.
TEST_F(WebTest, FailuresWithoutAUsableAnswerAreConnectionErrors) {
  ClosedPort closed;
  const std::vector<std::string> urls = {
      closed.Url(),
      stub_.Url("/redirect"),          // redirects may only lead to https
      stub_.Url("/redirect-to-file"),
      "file:///etc/passwd",
      "gopher://127.0.0.1/",
      "not a url",
      stub_.Url("/big"),          // announced length beyond the limit
      stub_.Url("/big-chunked"),  // no length announced: cut while receiving
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    WebRequestPtr request = Web::Get(url);
    ASSERT_TRUE(DeliverUntilDone(request));
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_TRUE(request->text().empty());
    EXPECT_FALSE(request->error().empty());
  }
}

// The fixture permits plain http for the first request only. The server therefore counts
// /redirect, but not the /hello it points to. With the default limits the second request must not
// arrive either, so the count stays at 1.
TEST_F(WebTest, PlainHttpIsNeverFetchedByDefaultNorAfterARedirect) {
  WebRequestPtr redirected = Web::Get(stub_.Url("/redirect"));
  ASSERT_TRUE(DeliverUntilDone(redirected));
  EXPECT_EQ(redirected->result(), WebResult::ConnectionError);
  EXPECT_EQ(stub_.hits(), 1) << "the redirect to http was not followed";

  Web::SetLimits(WebLimits{});
  WebRequestPtr plain = Web::Get(stub_.Url("/hello"));
  ASSERT_TRUE(DeliverUntilDone(plain));
  EXPECT_EQ(plain->result(), WebResult::ConnectionError);
  EXPECT_EQ(stub_.hits(), 1) << "the http request never reached the server";
}

TEST_F(WebTest, OversizedAnswerNamesTheLimit) {
  WebRequestPtr request = Web::Get(stub_.Url("/big-chunked"));
  ASSERT_TRUE(DeliverUntilDone(request));
  EXPECT_NE(request->error().find("larger than the limit of 1000 bytes"), std::string::npos)
      << request->error();
}

TEST_F(WebTest, SlowServerTimesOutAsConnectionError) {
  // Starts from the fixture's limits, so that only the total time-out changes. At 200 ms it ends
  // long before the route's 5 s hold.
  WebLimits limits = Web::Limits();
  limits.totalTimeout = 200ms;
  Web::SetLimits(limits);
  WebRequestPtr request = Web::Get(stub_.Url("/slow"));
  ASSERT_TRUE(DeliverUntilDone(request));
  EXPECT_EQ(request->result(), WebResult::ConnectionError);
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

// Independent requests run side by side: a service that does not answer holds up
// only its own request, not one started after it.
TEST_F(WebTest, ASilentServiceDoesNotHoldUpAnotherRequest) {
  // The silent request is started first on purpose. If requests ran one after another, /hello
  // could finish only after /slow, and the last check would find the silent one already done.
  WebRequestPtr silent = Web::Get(stub_.Url("/slow"));
  WebRequestPtr answered = Web::Get(stub_.Url("/hello"));
  ASSERT_TRUE(DeliverUntilDone(answered));
  EXPECT_EQ(answered->result(), WebResult::Success);
  EXPECT_FALSE(silent->done());
}

// A lookup that never answers fails its request by the connect time-out and holds
// up neither the other transfers nor the shutdown (the program's exit) until the
// resolver gives up.
TEST_F(WebTest, AStalledNameLookupHoldsUpNeitherItsFailureNorTheShutdown) {
  StalledLookup::Arm();
  // Releases the lookup on every way out of the test, including an early return from a failed
  // ASSERT. Otherwise a resolver thread would stay parked for the rest of the program.
  struct ReleaseAtEnd {
    ~ReleaseAtEnd() { StalledLookup::Release(); }
  } releaseAtEnd;
  WebRequestPtr stalled = Web::Get(std::string("http://") + StalledLookup::kHost + "/");
  // Makes sure the request is really stuck in its lookup, so that the failure below can't come
  // from something earlier.
  ASSERT_TRUE(StalledLookup::WaitEntered(5s));

  ASSERT_TRUE(DeliverUntilDone(stalled));
  EXPECT_EQ(stalled->result(), WebResult::ConnectionError);
  // Runs on a second thread so that its duration can be limited while the lookup is still held.
  std::future<void> shutdown = std::async(std::launch::async, [] { Web::Shutdown(); });
  EXPECT_EQ(shutdown.wait_for(3s), std::future_status::ready) << "the shutdown waited for the lookup";
}

// The values hold characters with a meaning in form encoding, such as & = + and %, as well as
// spaces, UTF-8 text and an empty value. Comparing multimaps ignores the order in which different
// keys arrive.
TEST_F(WebTest, PostFormFieldsArriveEscapedAndIntact) {
  const WebFormFields fields = {
      {"categoryName", "Kids Games"},
      {"tricky", "a&b=c d+e%f?g#h"},
      {"名前", "ウェディング ♥"},
      {"empty", ""},
  };
  WebRequestPtr request = Web::PostForm(stub_.Url("/form"), fields);
  ASSERT_TRUE(DeliverUntilDone(request));
  EXPECT_EQ(request->result(), WebResult::Success);
  EXPECT_EQ(request->text(), "ok");
  const std::multimap<std::string, std::string> expected(fields.begin(), fields.end());
  EXPECT_EQ(stub_.formFields(), expected);
  EXPECT_EQ(stub_.formContentType(), "application/x-www-form-urlencoded");
}

TEST_F(WebTest, TextureDownloadDecodesPng) {
  WebRequestPtr request = Web::GetTexture(stub_.Url("/icon.png"));
  ASSERT_TRUE(DeliverUntilDone(request));
  ASSERT_EQ(request->result(), WebResult::Success);
  TexturePtr texture = request->texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(texture->GetPixel(1, 0), (Rgba8{0, 255, 0, 128}));
  EXPECT_EQ(texture->GetPixel(2, 1), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(texture->name(), stub_.Url("/icon.png"));
}

// A body that is not a PNG turns a 200 answer into a ProtocolError, yet the status stays 200. An
// error page is reported by its own status and has no texture either.
TEST_F(WebTest, TextureDownloadOfNonPngOrErrorPageHasNoTexture) {
  WebRequestPtr notPng = Web::GetTexture(stub_.Url("/hello"));
  WebRequestPtr missing = Web::GetTexture(stub_.Url("/missing"));
  ASSERT_TRUE(DeliverUntilDone(notPng));
  ASSERT_TRUE(DeliverUntilDone(missing));

  EXPECT_EQ(notPng->result(), WebResult::ProtocolError);
  EXPECT_EQ(notPng->status(), 200);
  EXPECT_EQ(notPng->texture(), nullptr);
  EXPECT_NE(notPng->error().find("is not a PNG image"), std::string::npos) << notPng->error();

  EXPECT_EQ(missing->result(), WebResult::ProtocolError);
  EXPECT_EQ(missing->status(), 404);
  EXPECT_EQ(missing->texture(), nullptr);
}

// Waiting until a result is ready must not deliver it. Game code can thus rely on a request not
// changing between two DeliverCompleted calls.
TEST_F(WebTest, CompletesOnlyInsideDeliverCompletedOnTheCallingThread) {
  WebRequestPtr request = Web::Get(stub_.Url("/hello"));
  std::vector<std::thread::id> callbackThreads;
  request->OnDone([&](WebRequest& done) {
    EXPECT_TRUE(done.done());
    callbackThreads.push_back(std::this_thread::get_id());
  });

  ASSERT_TRUE(Web::WaitUntilReady(5s));  // the worker has finished...
  EXPECT_FALSE(request->done());         // ...but nothing is delivered yet
  EXPECT_EQ(request->result(), WebResult::InProgress);
  EXPECT_TRUE(request->text().empty());
  EXPECT_TRUE(callbackThreads.empty());

  Web::DeliverCompleted();
  EXPECT_TRUE(request->done());
  ASSERT_EQ(callbackThreads.size(), 1u);
  EXPECT_EQ(callbackThreads[0], std::this_thread::get_id());

  // A callback added to a delivered request runs at once.
  request->OnDone([&](WebRequest&) { callbackThreads.push_back(std::this_thread::get_id()); });
  EXPECT_EQ(callbackThreads.size(), 2u);
}

TEST_F(WebTest, CallbackMayStartRequestsDeliveredByALaterCall) {
  WebRequestPtr second;
  std::vector<std::string> order;
  Web::Get(stub_.Url("/hello"))->OnDone([&](WebRequest& first) {
    order.push_back("first");
    second = Web::Get(stub_.Url("/missing"));
    second->OnDone([&](WebRequest&) { order.push_back("second"); });
  });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // Loops on `second` because the first request's pointer was not kept, which leaves its callback
  // as the sign that it was delivered.
  while (!second && std::chrono::steady_clock::now() < deadline) {
    Web::WaitUntilReady(50ms);
    Web::DeliverCompleted();
  }
  ASSERT_NE(second, nullptr);  // the dropped first request was kept alive and delivered
  // A request started inside a callback must wait for a later delivery, even if its answer comes
  // quickly.
  EXPECT_FALSE(second->done());
  ASSERT_TRUE(DeliverUntilDone(second));
  EXPECT_EQ(second->status(), 404);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WebTest, ThrowingCallbackIsReportedAndOthersStillRun) {
  WebRequestPtr request = Web::Get(stub_.Url("/hello"));
  bool secondRan = false;
  request->OnDone([](WebRequest&) { throw std::runtime_error("boom"); });
  request->OnDone([&](WebRequest&) { secondRan = true; });
  ASSERT_TRUE(DeliverUntilDone(request));
  EXPECT_TRUE(secondRan);
  EXPECT_TRUE(log_.HasError("boom"));
}

// Each kind of request fails with status 0 and the server counts no hit. Once reachability is
// back, the same server answers, so the failures came from the switch alone.
TEST_F(WebTest, OfflineRequestsFailWithoutTouchingTheNetwork) {
  Network::SetReachable(false);
  WebRequestPtr get = Web::Get(stub_.Url("/hello"));
  WebRequestPtr post = Web::PostForm(stub_.Url("/form"), {{"categoryName", "Kids Games"}});
  WebRequestPtr texture = Web::GetTexture(stub_.Url("/icon.png"));
  EXPECT_FALSE(get->done());  // delivered like any other result
  for (const WebRequestPtr& request : {get, post, texture}) {
    SCOPED_TRACE(request->url());
    ASSERT_TRUE(DeliverUntilDone(request));
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_EQ(request->status(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->texture(), nullptr);
  }
  EXPECT_EQ(stub_.hits(), 0);

  Network::SetReachable(true);
  WebRequestPtr online = Web::Get(stub_.Url("/hello"));
  ASSERT_TRUE(DeliverUntilDone(online));
  EXPECT_EQ(online->result(), WebResult::Success);
  EXPECT_EQ(stub_.hits(), 1);
}

TEST_F(WebTest, ShutdownAbandonsPendingRequestsAndReleasesTheirCallbacks) {
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  bool ran = false;
  WebRequestPtr request = Web::Get(stub_.Url("/slow"));
  request->OnDone([&ran, captured](WebRequest&) { ran = true; });
  // Leaves the callback's copy as the sole owner. `watch` then expires only if the shutdown
  // destroys the callback, although the test still holds the request.
  captured.reset();

  Web::Shutdown();
  // A second shutdown with nothing left to stop must do no harm, and neither may a delivery after
  // it.
  Web::Shutdown();
  Web::DeliverCompleted();
  EXPECT_FALSE(request->done());
  EXPECT_FALSE(ran);
  EXPECT_TRUE(watch.expired());

  // The next request starts a fresh worker.
  WebRequestPtr after = Web::Get(stub_.Url("/hello"));
  ASSERT_TRUE(DeliverUntilDone(after));
  EXPECT_EQ(after->result(), WebResult::Success);
}

}  // namespace
}  // namespace wd

// Stands in for the C library's lookup in the whole test program, libcurl's resolver
// threads included, so that StalledLookup::kHost stalls.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
  // A caller may pass a null node, for instance for a local listening address, so it is tested
  // before the comparison.
  if (node && std::strcmp(node, wd::StalledLookup::kHost) == 0) {
    wd::StalledLookup::Stall();
    // After the release the name counts as unknown, and `found` is left untouched because there is
    // no list to free.
    return EAI_NONAME;
  }
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  // RTLD_NEXT finds the definition after this one in the search order, the C library's, where a
  // plain call would recurse. The static is initialised once, even when several threads arrive
  // together.
  static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return real(node, service, hints, found);
}
