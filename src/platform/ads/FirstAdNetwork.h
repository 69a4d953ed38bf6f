#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wd {

// The first ad network: initialisation, full-screen adverts loaded by unit id
// (interstitial, rewarded, app-open), banner views and the app-state notifier.
// Every callback runs on the main thread. On the desktop the engine simulates the
// network with adverts of its own art (see docs/scripts.md for the script controls).

struct AdError {
  std::string message;
};
// What an impression earned, in millionths of the currency unit.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};
struct AdReward {
  std::string type;
  double amount = 0;
};
// A plain request: no extras, no keywords.
struct AdRequest {};

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom };
enum class AppVisibility { Foreground, Background };
std::string_view AppStateName(AppVisibility state);

// A loaded full-screen advert. It can be shown once; its six events run while and
// after it is on screen.
class FullScreenAd {
 public:
  FullScreenAd(AdFormat format, std::string unitId, std::uint64_t id)
      : format_(format), unitId_(std::move(unitId)), id_(id) {}
  FullScreenAd(const FullScreenAd&) = delete;

  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;

  bool CanShowAd() const;
  // Interstitial and app-open adverts.
  void Show();
  // A rewarded advert; `onReward` runs when the player has watched it to the end.
  void Show(std::function<void(const AdReward&)> onReward);
  // Forgets the advert; a destroyed advert is never shown and reports nothing more.
  void Destroy();
  std::string ResponseInfo() const;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  std::uint64_t id() const { return id_; }

 private:
  AdFormat format_;
  std::string unitId_;
  std::uint64_t id_;
};
using FullScreenAdPtr = std::shared_ptr<FullScreenAd>;

// The answer to a load: an advert, an error, or (rarely) neither.
using AdLoadCallback = std::function<void(FullScreenAdPtr ad, const AdError* error)>;

class FirstAdNetwork {
 public:
  // `onComplete` runs once the network is ready; its status is not reported.
  static void Initialize(std::function<void()> onComplete);
  // Whether the app pauses while a full-screen advert is up (honoured on one mobile
  // platform only; recorded here).
  static void SetAppPausedWhileAdShown(bool paused);
  // Starts the adapter of the network's mediation partner.
  static void InitializeMediationPartner();
  // App-open adverts are requested for portrait orientation.
  static void Load(AdFormat format, const std::string& unitId, const AdRequest& request, AdLoadCallback callback);
};

// A banner advert at a fixed place of the screen, 320 x 50 points (640 x 100 canvas units).
class BannerView {
 public:
  static constexpr int kStandardWidth = 320;
  static constexpr int kStandardHeight = 50;

  BannerView(std::string unitId, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;

  // Loads an advert, which the banner shows as soon as it arrives.
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  std::string ResponseInfo() const;
  const std::string& unitId() const { return unitId_; }

 private:
  std::string unitId_;
  std::uint64_t id_;
};

// Reports the app going to the background and coming back.
class AppStateNotifier {
 public:
  using Listener = std::function<void(AppVisibility)>;
  // A new listener is told the current state (the foreground) on the next frame,
  // as a phone's notifier tells it at once.
  static std::uint64_t Subscribe(Listener listener);
  static void Unsubscribe(std::uint64_t id);
  // The engine's report of a state change (window focus, script commands).
  static void Report(AppVisibility state);
};

}  // namespace wd
