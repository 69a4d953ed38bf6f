#include "ServicesStub.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace wd {
namespace {

constexpr const char* kJson = "application/json";
constexpr std::size_t kOversizedBytes = 300u << 10;  // beyond every limit of the game
constexpr int kDeepLevels = 300;  // beyond the game's bound on nesting
constexpr int kCrowdedApps = 1000;
// Longer than the more-games pop-up's 5 s shuffle.
constexpr std::chrono::milliseconds kSlowIcon{6'000};  // far more apps than a catalogue is taken to list
constexpr const char* kCategory = "Kids Games";

// The flag, which must not be null, tells a missing file from an empty one, since both give an
// empty string. Binary mode keeps icon bytes unchanged.
std::string ReadFile(const std::filesystem::path& path, bool* found) {
  std::ifstream in(path, std::ios::binary);
  *found = static_cast<bool>(in);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

// A plain name: letters, digits, '-', '_' and one '.', so no request reaches
// outside the stub's folders.
bool IsPlainName(const std::string& name) {
  // The whole name must match: "sample.json" passes, while "", "..", "a/b" and "a.b.c" do not.
  static const std::regex plain("[A-Za-z0-9_-]+(\\.[A-Za-z0-9]+)?");
  return std::regex_match(name, plain);
}

// Valid JSON of 307,214 bytes: 307,200 of padding and 14 around it, so only its size gives a
// reader cause to refuse it.
std::string Oversized() {
  std::string body = "{\"padding\":\"";
  body.append(kOversizedBytes, 'x');
  return body + "\"}";
}

// Two levels would read {"a":{"a":1}}. At 300 levels the body is only 1,801 bytes, so it tests
// nesting and not size.
std::string Deep() {
  std::string body;
  for (int i = 0; i < kDeepLevels; ++i) body += "{\"a\":";
  body += "1";
  body.append(kDeepLevels, '}');
  return body;
}

// A catalogue of kCrowdedApps apps named "App 0", "App 1", ..., without icons or links.
std::string Crowded() {
  std::string body = "{\"data\":[";
  for (int i = 0; i < kCrowdedApps; ++i) body += std::string(i ? "," : "") + "{\"name\":\"App " + std::to_string(i) + "\"}";
  return body + "]}";
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

ServicesStub::ServicesStub() : answered_(std::make_shared<std::atomic<int>>(0)) {}

ServicesStub::~ServicesStub() { Stop(); }

// Meaningful only once Start has bound the port.
std::string ServicesStub::base() const {
  return (options_.plainHttp ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port_);
}

int ServicesStub::answered() const { return answered_->load(); }

// Makes a new self-signed certificate at each HTTPS start. The address is given as a
// subjectAltName because clients match an IP address against that entry. A folder that cannot be
// created shows up as openssl failing.
bool ServicesStub::MakeCertificate(std::string* error) const {
  std::error_code ec;
  std::filesystem::create_directories(options_.certDir, ec);
  const std::string cert = (options_.certDir / "cert.pem").string();
  const std::string key = (options_.certDir / "key.pem").string();
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                              " -addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                              "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    if (error) *error = "openssl could not make a certificate in " + options_.certDir.string();
    return false;
  }
  return true;
}

// On failure returns false, with the reason in error unless that is null. A running stub must be
// stopped first, because assigning to a joinable std::thread terminates the process.
bool ServicesStub::Start(const Options& options, std::string* error) {
  options_ = options;
  if (options_.plainHttp) {
    server_ = std::make_unique<httplib::Server>();
  } else {
    if (!MakeCertificate(error)) return false;
    server_ = std::make_unique<httplib::SSLServer>(certificate().c_str(), (options_.certDir / "key.pem").c_str());
  }
  if (!server_->is_valid()) {
    if (error) *error = "the HTTPS server could not load its certificate";
    return false;
  }
  AddRoutes();
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    if (error) *error = "no free port on 127.0.0.1";
    return false;
  }
  // The port is already bound here, so base() is right as soon as Start returns. The wait that
  // follows matters to Stop: stopping a server that is not yet running does nothing, and the join
  // would then hang.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Can be called repeatedly or without a Start. The join comes before the reset because the thread
// still uses the server, and it also waits for handlers that are sleeping.
void ServicesStub::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

void ServicesStub::AddRoutes() {
  std::shared_ptr<std::atomic<int>> answered = answered_;
  // Counts error replies too. The handler holds its own reference to the counter.
  server_->set_post_routing_handler([answered](const httplib::Request&, httplib::Response&) {
    answered->fetch_add(1);
  });
  server_->set_default_headers({{"Access-Control-Allow-Origin", "*"}});
  server_->Options(".*", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Access-Control-Allow-Methods", "GET, POST");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
  });
  server_->Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

  // The id selects a special case or names a file in the settings folder; "slow" gives sample.json
  // after 3 seconds. A missing or non-plain id leaves found false and ends in the 404.
  server_->Get("/v1/adSettingId", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.get_param_value("applicationMasterId");
    if (id == "oversized") return res.set_content(Oversized(), kJson);
    if (id == "deep") return res.set_content(Deep(), kJson);
    // The target has the same port but the http scheme, so when the stub runs over HTTPS a client
    // that follows it gets no settings.
    if (id == "redirect-http") {
      res.status = 302;
      res.set_header("Location", "http://127.0.0.1:" + std::to_string(port_) + "/v1/adSettingId?applicationMasterId=sample");
      return;
    }
    if (id == "slow") std::this_thread::sleep_for(std::chrono::seconds(3));
    bool found = false;
    const std::string body =
        IsPlainName(id) ? ReadFile(options_.dataDir / "settings" / (id == "slow" ? "sample.json" : id + ".json"), &found)
                        : "";
    if (!found) {
      res.status = 404;
      return res.set_content("{\"isSuccess\":false,\"message\":\"unknown application\"}", kJson);
    }
    res.set_content(body, kJson);
  });

  // The optional first path segment picks the variant and is empty for the plain path. An unknown
  // one, such as "/other", gets the normal catalogue. The category is checked before any variant.
  server_->Post(R"((/[a-z]+)?/v1/categoryWiseApplicationMaster)",
                [this](const httplib::Request& req, httplib::Response& res) {
                  const std::string variant = req.matches[1];
                  if (req.get_param_value("categoryName") != kCategory) {
                    res.status = 400;
                    return res.set_content("{\"isSuccess\":false,\"message\":\"unknown category\"}", kJson);
                  }
                  if (variant == "/oversized") return res.set_content(Oversized(), kJson);
                  if (variant == "/malformed") return res.set_content("<html>not a catalogue</html>", "text/html");
                  if (variant == "/crowded") return res.set_content(Crowded(), kJson);
                  bool found = false;
                  // The file writes its links with a {base} placeholder, filled in last because
                  // the port changes from run to run and the slow-icon replacement still looks for
                  // the placeholder.
                  std::string body = ReadFile(options_.dataDir / "catalogue.json", &found);
                  if (!found) {
                    res.status = 500;
                    return;
                  }
                  // "/slowicons": the same apps, whose icons take longer than a shuffle.
                  if (variant == "/slowicons") body = ReplaceAll(body, "{base}/icons/", "{base}/slow-icons/");
                  res.set_content(ReplaceAll(body, "{base}", base()), kJson);
                });

  server_->Get(R"(/(slow-)?icons/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    // Counted before any delay or lookup, so slow and unknown icons count as soon as they are
    // asked for.
    iconRequests_->fetch_add(1);
    if (req.matches[1].length() > 0) std::this_thread::sleep_for(kSlowIcon);
    const std::string name = req.matches[2];
    bool found = false;
    const std::string body = IsPlainName(name) ? ReadFile(options_.iconDir / name, &found) : "";
    if (!found) {
      res.status = 404;
      return;
    }
    res.set_content(body, "image/png");
  });
}

}  // namespace wd
