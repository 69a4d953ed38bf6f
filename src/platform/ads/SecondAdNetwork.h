#pragma once
#include <functional>
#include <string>

namespace wd {

// The second ad network: initialisation with a game id, named placements loaded and
// shown with listeners, and a banner. Every report runs on the main thread. On the
// desktop the engine simulates it with adverts of its own art.

enum class SecondAdInitError { Internal, InvalidArgument };
enum class SecondAdLoadError { Internal, NoFill, Timeout };
enum class SecondAdShowError { NotReady, Internal };
// How a shown advert ended: watched to the end, skipped, or not known.
enum class SecondAdCompletion { Completed, Skipped, Unknown };

const char* ToString(SecondAdInitError error);
const char* ToString(SecondAdLoadError error);
const char* ToString(SecondAdShowError error);

class SecondAdInitListener {
 public:
  virtual ~SecondAdInitListener();
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(SecondAdInitError error, const std::string& message) = 0;
};

class SecondAdLoadListener {
 public:
  virtual ~SecondAdLoadListener();
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error,
                                const std::string& message) = 0;
};

class SecondAdShowListener {
 public:
  virtual ~SecondAdShowListener();
  virtual void OnShowFailure(const std::string& placement, SecondAdShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, SecondAdCompletion completion) = 0;
};

struct SecondBannerLoadOptions {
  std::function<void()> loadCallback;
  std::function<void(const std::string& message)> errorCallback;
};
struct SecondBannerShowOptions {
  std::function<void()> clickCallback;
  std::function<void()> hideCallback;
  std::function<void()> showCallback;
};

// A listener that goes away is forgotten by the network (the base destructors see
// to it), so no report reaches a destroyed listener.
class SecondAdNetwork {
 public:
  static void Initialize(const std::string& gameId, bool testMode, SecondAdInitListener* listener);
  static void Load(const std::string& placement, SecondAdLoadListener* listener);
  static void Show(const std::string& placement, SecondAdShowListener* listener);

  static void LoadBanner(const std::string& placement, SecondBannerLoadOptions options);
  static void ShowBanner(const std::string& placement, SecondBannerShowOptions options);
  // Hides the banner without destroying it.
  static void HideBanner();
};

}  // namespace wd
