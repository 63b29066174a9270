/*
 * Imitates an advert network with pages and flags for a view to draw, steered by the static
 * `script`. Adverts, consent and the inspector share one page slot, and the player's answer
 * returns through AnswerConsent or Close, each handing it to the callback stored for it. Each
 * preloader id gets one endless routine that tops up a counter; the advert object is made only
 * when one is taken or loaded. Outcomes reported by callback or event go through the main queue, a
 * timer or a routine.
 */
#include "kits/ads/desktop_ads.h"

#include "engine/device.h"
#include "engine/main_queue.h"
#include "engine/stored_settings.h"

namespace {

constexpr auto kConsentKey = "ads_consent_personalised";
constexpr auto kNoFill = "No fill";
constexpr double kInterstitialSeconds = 3;
constexpr double kRewardedSeconds = 5;
// At this density a dp is a canvas unit.
constexpr double kBaseDpi = 160;
// 2,500 millionths of a dollar, so 0.0025 USD for an impression.
const AdValue kImpressionValue{2'500, "USD"};

}  // namespace

class DesktopAds::Advert : public FullScreenAd {
 public:
  Advert(DesktopAds& kit, AdFormat format) : kit_(kit), format_(format) {}

  void Show(VoidCallback earned) override {
    // This throws straight into the caller's stack, while the `Fails` case is reported later by
    // event.
    if (script.showing == AdScript::Showing::Throws) throw std::runtime_error("The ad is broken");
    // The page is checked when the job runs, not when Show is called, so of two adverts shown
    // together the second finds the page taken and fails.
    MainQueue::Post(this, [this, earned] {
      if (script.showing == AdScript::Showing::Fails || kit_.page() != Page::None) {
        return FailedToShow.Raise("The screen is not available");
      }
      Play(earned);
    });
  }

 private:
  void Play(VoidCallback earned) {
    kit_.set_rewarded(format_ != AdFormat::Interstitial);
    kit_.set_progress(0);
    kit_.playing_ = Tween::To(kit_.progress_property(), 1,
                              kit_.rewarded() ? kRewardedSeconds : kInterstitialSeconds)
                        .Easing(Ease::Linear);
    // Close runs this later. With `lateRewardSeconds` at 2, Closed is raised at once and the
    // reward follows two seconds after; with no value the reward comes first.
    kit_.advert_closed_ = Bind([this, earned](bool watched) {
      if (watched && script.lateRewardSeconds) {
        After(*script.lateRewardSeconds, earned);
      } else if (watched) {
        earned();
      }
      Closed.Raise();
    });
    kit_.set_page(Page::Advert);
    Opened.Raise();
    Paid.Raise(kImpressionValue);
  }

  DesktopAds& kit_;
  AdFormat format_;
};

class DesktopAds::Banner : public BannerView {
 public:
  explicit Banner(DesktopAds& kit) : kit_(kit) {}

  void Load(const AdRequest&) override {
    MainQueue::Post(this, [this] { script.fills ? Loaded.Raise() : FailedToLoad.Raise(kNoFill); });
  }
  void SetVisible(bool visible) override {
    kit_.set_bannerVisible(visible);
    // A banner pays once, on its first showing. Hiding it returns before the flag is touched, and
    // showing it again pays nothing.
    if (!visible || std::exchange(counted_, true)) return;
    MainQueue::Post(this, [this] { Paid.Raise(kImpressionValue); });
  }
  void Place(std::optional<int> top) override { kit_.set_bannerTop(top.value_or(-1)); }
  // With two pixels to a unit, Dpi is 320 and a height of 60 dp gives 120 pixels.
  double HeightInPixels() const override { return kit_.bannerHeight() * kit_.Dpi() / kBaseDpi; }

 private:
  void OnDestroy() override { kit_.set_bannerVisible(false); }

  DesktopAds& kit_;
  bool counted_ = false;
};

void DesktopAds::UpdateConsent(StringCallback done) {
  After(script.consentSeconds, [done] { done(script.consentError); });
}

void DesktopAds::ShowConsentFormIfRequired(StringCallback dismissed) {
  if (CanRequestAds()) return MainQueue::Answer(dismissed, QString());
  consent_dismissed_ = dismissed;
  set_page(Page::Consent);
}

void DesktopAds::AnswerConsent(bool personalised) {
  // Stored before the answer goes out, so CanRequestAds is already true for the caller. A refusal
  // counts too, because only the key's presence is tested.
  StoredSettings::SetInt(kConsentKey, personalised);
  set_page(Page::None);
  MainQueue::Answer(std::exchange(consent_dismissed_, {}), QString());
}

bool DesktopAds::CanRequestAds() const {
  return !script.asksConsent || StoredSettings::HasKey(kConsentKey);
}

void DesktopAds::Initialize(VoidCallback done) { MainQueue::Answer(done); }

double DesktopAds::Dpi() const { return kBaseDpi * Device::Get().pixelsPerUnit(); }

void DesktopAds::OpenInspector() {
  if (page() != Page::None) return;
  QVariantList rows;
  for (const auto& [id, buffer] : buffers_) {
    rows << QVariantMap{{"id", id}, {"ready", buffer.ready}, {"size", buffer.preloader.bufferSize}};
  }
  set_testDevices(int(configuration_.testDeviceIds.size()));
  set_inspection(rows);
  set_page(Page::Inspector);
}

void DesktopAds::Close() {
  if (page() == Page::Consent) return;
  playing_.Kill();
  set_page(Page::None);
  // `watched` is true only at full progress: closing at 0.8 gives no reward. The exchange empties
  // the slot, so one showing is answered once.
  MainQueue::Answer(std::exchange(advert_closed_, {}), progress() == 1);
}

void DesktopAds::Preload(const Preloader& preloader) {
  // A repeated id keeps its first settings and starts no second routine.
  if (buffers_.emplace(preloader.id, Buffer{preloader}).second) Start(KeepFilled(preloader.id));
}

Routine DesktopAds::KeepFilled(QString preloaderId) {
  // The reference stays good across waits because map entries do not move when others are added,
  // and none is erased.
  Buffer& buffer = buffers_.at(preloaderId);
  while (true) {
    co_await Until([&buffer] { return buffer.ready < buffer.preloader.bufferSize; });
    co_await NextFrame();
    if (script.fills) {
      ++buffer.ready;
      Preloaded.Raise(preloaderId);
    } else {
      PreloadFailed.Raise(preloaderId, kNoFill);
      // Waiting here reports a dry spell once instead of on every frame.
      co_await Until([] { return script.fills; });
    }
  }
}

bool DesktopAds::HasPreloaded(const QString& preloaderId) const {
  return script.fills && buffers_.contains(preloaderId) && buffers_.at(preloaderId).ready > 0;
}

FullScreenAd* DesktopAds::TakePreloaded(const QString& preloaderId) {
  if (!HasPreloaded(preloaderId)) {
    // Raised when a take finds nothing, not when the last ready advert is taken.
    MainQueue::Post(this, [this, preloaderId] { Exhausted.Raise(preloaderId); });
    return nullptr;
  }
  Buffer& buffer = buffers_.at(preloaderId);
  // Dropping below the buffer size is what wakes KeepFilled.
  --buffer.ready;
  return Add<Advert>(*this, buffer.preloader.format);
}

void DesktopAds::Load(AdFormat format, const QString&, const AdRequest&,
                      Callback<FullScreenAd*, const QString&> done) {
  MainQueue::Post(this, [this, format, done] {
    script.fills ? done(Add<Advert>(*this, format), {}) : done(nullptr, kNoFill);
  });
}

BannerView* DesktopAds::CreateBanner(const QString&) { return banner_ = Add<Banner>(*this); }

// A placeholder has no page to open, so the player is back at once.
void DesktopAds::TapBanner() {
  if (!banner_) return;
  MainQueue::Post(banner_, [banner = banner_] {
    banner->Opened.Raise();
    banner->Closed.Raise();
  });
}
