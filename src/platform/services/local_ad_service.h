#pragma once
// The embedded ad network: a simulation that behaves like a mediation SDK. Loads take a
// configurable latency and find an ad with a configurable fill rate; a full-screen ad is put
// on screen by a presenter (or, without one, runs unseen) with a countdown; every paid
// impression is reported with its record. Failures can be injected through AdSettings.
//
// Everything runs on the main thread; results arrive through the main-thread queue at the
// start of a later frame. Timing is real (unscaled) time: the game stands still under an ad.
#include <memory>
#include <random>
#include <set>
#include <string>

#include "platform/services/ad_presenter.h"
#include "platform/services/ad_service.h"
#include "platform/services/ad_settings.h"

namespace zedu {

class LocalAdService : public IAdService {
public:
    static constexpr const char* kMediationName = "LocalAds";
    static constexpr const char* kNetworkName = "LocalAdNetwork";

    // Error codes of the load and show failures.
    static constexpr int kErrorNotInitialised = 508;
    static constexpr int kErrorNoFill = 509;
    static constexpr int kErrorNoInternet = 520;
    static constexpr int kErrorNotReady = 524;
    static constexpr int kErrorShowFailed = 1037;
    static constexpr int kErrorBusy = 1038;

    explicit LocalAdService(AdSettings settings = {});
    ~LocalAdService() override;

    std::string MediationName() const override { return kMediationName; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool pause) override;
    void ShouldTrackNetworkState(bool track) override;
    void ValidateIntegration() override;
    void DismissFullScreenAd() override;

    // The front end's view of the ads; none draws nothing (ads then close by themselves).
    // The presenter must call SetPresenter(nullptr) before it goes away.
    void SetPresenter(IAdPresenter* presenter);
    IAdPresenter* presenter() const { return presenter_; }
    // The player's close button. An interstitial can be closed once its countdown has run
    // out; a rewarded video at any time, and it earns its reward only if the countdown ran out.
    // Returns false when nothing was closed.
    bool CloseFullScreenAd();
    bool CanCloseFullScreenAd() const;
    bool isShowingFullScreen() const { return showing_ != AdFormat::Banner; }
    float fullScreenRemaining() const;
    bool isInitialised(const std::string& adUnit) const { return units_.count(adUnit) != 0; }
    bool isPaused() const { return paused_; }
    const AdSettings& settings() const { return settings_; }

private:
    enum class LoadState { None, Loading, Ready };

    template <class F>
    void Later(double seconds, F&& f);
    void StartLoad(AdFormat format);
    void FinishLoad(AdFormat format);
    void LoadRewardedVideo();
    void StartShow(AdFormat format);
    void Open(AdFormat format, std::uint64_t show);
    void Tick(std::uint64_t show);
    void Close(bool earned);
    bool Online() const;
    AdImpressionData Impression(AdFormat format) const;
    double Duration(AdFormat format) const;

    AdSettings settings_;
    std::mt19937 random_;
    std::set<std::string> units_;
    std::string appKey_;
    IAdPresenter* presenter_ = nullptr;
    LoadState banner_ = LoadState::None;
    LoadState interstitial_ = LoadState::None;
    LoadState rewarded_ = LoadState::None;
    bool bannerShown_ = false;
    bool trackNetwork_ = false;
    bool paused_ = false;
    // The full-screen ad on screen (Banner = none), its number and how long it has run.
    AdFormat showing_ = AdFormat::Banner;
    std::uint64_t show_ = 0;
    double elapsed_ = 0;
    bool countdownDone_ = false;
    // Cleared when the service goes away, so queued work of a dead service does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zedu
