#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <atomic>
#include <thread>

namespace httplib {
class Server;
}

namespace wd {

// A local HTTPS stand-in for the ad-settings and more-games services, for tests and
// the desktop demo. It serves, on 127.0.0.1 and a free port:
//   GET  /                                      "ok" (the internet probe)
//   GET  /v1/adSettingId?applicationMasterId=ID  settings/ID.json of the data folder;
//        the ids "oversized", "deep", "slow" and "redirect-http" answer a document
//        over the size limit, one nested too deeply, one after 3 s, and a redirect
//        to plain http
//   POST /v1/categoryWiseApplicationMaster      catalogue.json ("categoryName" must be
//        "Kids Games"), with "{base}" replaced by the service's own address;
//        /oversized/..., /malformed/... and /crowded/... answer a body over the
//        limit, one that is not JSON and one listing a thousand apps
//   GET  /icons/NAME                            the PNG NAME of the icon folder
// Certificates are throwaway ones made with the openssl command. Every answer allows
// any origin (CORS), so that the browser build's page may read it.
class ServicesStub {
 public:
  struct Options {
    std::filesystem::path dataDir;   // settings/*.json, catalogue.json
    std::filesystem::path iconDir;   // *.png
    std::filesystem::path certDir;   // where cert.pem and key.pem are made
    // Plain http instead, for the browser build's page on the loopback, which cannot
    // trust a throwaway certificate (and may reach the loopback over http).
    bool plainHttp = false;
  };

  ServicesStub();
  ~ServicesStub();
  ServicesStub(const ServicesStub&) = delete;

  // Makes the certificate and starts serving; false with `error` when it cannot.
  bool Start(const Options& options, std::string* error);
  void Stop();

  int port() const { return port_; }
  // "https://127.0.0.1:PORT" ("http://..." with plainHttp)
  std::string base() const;
  std::filesystem::path certificate() const { return options_.certDir / "cert.pem"; }
  // How many requests have been answered (for waiting in tests).
  int answered() const;
  // How many icons have been asked for, slow ones included.
  int iconRequests() const { return iconRequests_->load(); }

 private:
  bool MakeCertificate(std::string* error) const;
  void AddRoutes();

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::shared_ptr<std::atomic<int>> answered_;
  std::shared_ptr<std::atomic<int>> iconRequests_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace wd
