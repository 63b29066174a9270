/*
 * Shows a web page over the menu and carries messages between it and the app's adverts, store and
 * sign-in. Show checks the address, takes the back lock, makes the view if there is none and loads
 * the page; Hide undoes this and then calls the caller back. A finished page is told that the host
 * is ready and, if asked for, gets a token fetched for that load. Its messages are matched by path
 * and answered through CallJS, and both steps first compare the view's present origin with the
 * configured one.
 */
#include "minigames/webview/web_view_manager.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/json.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/text/language.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

namespace {

const VlDebugLogger DebugLogger("[WebViewManager]");

const char* kReadyScript =
    "window.__hostReady = true;document.dispatchEvent(new Event('hostBridgeReady'));";

// A value written into a script as a JSON string literal, whatever it holds.
QString Literal(const QString& value) { return JsonText(Json(value.toStdString())); }

// A missing argument reads as an empty string.
QString Arg(const WebViewKit::Message& message, const QString& key) {
  const auto found = message.arguments.find(key);
  return found == message.arguments.end() ? QString() : found->second;
}

const char* TypeName(StoreProductDefinition::Type type) {
  switch (type) {
    case StoreProductDefinition::Type::NonConsumable:
      return "NonConsumable";
    case StoreProductDefinition::Type::Subscription:
      return "Subscription";
    // A type without a case of its own goes to the page as a consumable.
    default:
      return "Consumable";
  }
}

}  // namespace

WebViewManager::WebViewManager() : Screen(Layer::Dialog, false) {
  SetInstance(this);
  set_referenceRect(QRectF(12, 64, 0, 0));
}

WebViewManager::~WebViewManager() {
  if (view_) {
    // The handlers capture this manager, and a view that called one while being torn down would
    // reach an object already partly destroyed.
    view_->onMessage = nullptr;
    view_->onPageFinished = nullptr;
  }
}

QUrl WebViewManager::PageAddress(const QString& base_url, const QString& userId, bool arabic,
                                 const QString& version) {
  // A base that ends in "play" goes on with "?userId=", one that ends in "play?mode=1" with
  // "&userId=".
  return QUrl(base_url + (base_url.contains('?') ? "&" : "?") + "userId=" + userId +
              "&lang=" + (arabic ? "ar" : "en") + "&version=" + version);
}

bool WebViewManager::SameOrigin(const QUrl& address, const QUrl& base) {
  // A port left out counts as the scheme's usual one, so an https address without a port matches
  // the same host with 443 written out.
  return address.isValid() && address.scheme() == base.scheme() && address.host() == base.host() &&
         address.port(address.scheme() == "https" ? 443 : 80) ==
             base.port(base.scheme() == "https" ? 443 : 80);
}

QString WebViewManager::Redacted(const QString& line, const QString& token) {
  // QString::replace with an empty search text would put the mark between all the characters of
  // the line.
  if (token.isEmpty()) return line;
  return QString(line).replace(token, "[token]");
}

void WebViewManager::Show(const QString& base_url, bool useFirebaseAuth, VoidCallback onHide) {
  const QUrl base(base_url);
  // A refused address calls onHide at once, before anything is locked or shown, so the caller
  // still learns that the page is over.
  if (!base.isValid() || (base.scheme() != "https" && base.scheme() != "http") ||
      base.host().isEmpty()) {
    DebugLogger.LogError("Not a web page's address");
    return onHide();
  }
  base_ = base;
  useFirebaseAuth_ = useFirebaseAuth;
  onHide_ = onHide;
  const QUrl page = PageAddress(base_url, PelmoraPlayer::GetUserId(), Language::IsArabic(),
                                VL_GameVersion::Version().GetPackageVersion());
  DebugLogger.Log("[WebViewManager]::Show BackLocker++");
  // A second Show while the page is open keeps the lock it has, so one Hide is enough to release
  // it.
  if (!lock_) lock_ = BackManager::Lock("[WebViewManager]::Show", "[WebViewManager]::Hide");
  set_shown(true);
  WebViewKit* view = GenerateWebView();
  if (!view) return;
  view->Load(page);
  view->SetFrame(referenceRect());
  DebugLogger.Log("[WebViewManager]:: WebView show finished");
}

WebViewKit* WebViewManager::GenerateWebView() {
  // The view is reused until Hide drops it, so its handlers are set once for each view.
  if (view_) return view_.get();
  if (!WebViews::Make) {
    DebugLogger.LogError("No web view on this device");
    return nullptr;
  }
  view_ = WebViews::Make();
  view_->setObjectName("WebView");
  view_->onPageFinished = [this](int status, const QUrl& url) {
    // The ready script goes first, so the page has the host's event before a token can reach it.
    WebView_OnPageFinished(status, url);
    SignIn(url);
  };
  view_->onMessage = [this](const WebViewKit::Message& message) {
    WebView_OnMessageReceived(message);
  };
  view_->onLoadError = [](int code, const QString& message) {
    DebugLogger.LogError(
        QString("[WebViewManager]:: error code = %1, errorMessage = %2").arg(code).arg(message));
  };
  // The page's console reaches the log without the token.
  view_->onConsole = [this](const QString& line) { DebugLogger.Log(Redacted(line, token_)); };
  set_webView(view_.get());
  // The cast gives null for any other kind of view.
  set_desktopView(qobject_cast<QuickWebView*>(view_.get()));
  return view_.get();
}

bool WebViewManager::ServesCurrentPage() const {
  // Asks the view where it is now, since a page can move on from the address that Show loaded.
  // Without a view the answer is no.
  return view_ && SameOrigin(view_->CurrentUrl(), base_);
}

void WebViewManager::WebView_OnPageFinished(int, const QUrl&) {
  if (view_) view_->RunScript(kReadyScript);
}

void WebViewManager::SignIn(const QUrl& finished) {
  // The query is cut from the logged address because PageAddress puts the player's id there.
  DebugLogger.Log(QString("[WebViewManager]:: url = %1, code = loaded")
                      .arg(finished.adjusted(QUrl::RemoveQuery).toString()));
  if (!useFirebaseAuth_ || !SameOrigin(finished, base_)) return;
  // Numbers this request. A later sign-in or a Hide raises load_, and an answer with an older
  // number is dropped: if requests 3 and 4 are both under way, only the answer to 4 is used.
  const int load = ++load_;
  AuthKit* auth = CloudApp::Instance() ? CloudApp::Instance()->auth : nullptr;
  if (!auth) return;
  auth->FetchToken(
      true, {this, [this, load](const KitResult<QString>& token) {
               if (load != load_ || !view_) return;
               if (!token.Completed()) {
                 DebugLogger.LogError("[WebViewManager]::WebView_OnPageFinished exception.");
                 return;
               }
               // Kept before the script runs, since the page could write the token to its console
               // as soon as it has it, and onConsole takes token_ out of those lines.
               token_ = token.value;
               // The page may have gone elsewhere while the token came.
               if (!ServesCurrentPage()) return;
               view_->RunScript("window.onHostAuth(" + Literal(token.value) +
                                "); window.onAnalyticsInstance(" +
                                Literal(OnlineManager::GetInstanceId()) + ", " +
                                Literal(QString::number(OnlineManager::GetSessionId())) + ");");
             }});
}

void WebViewManager::WebView_OnMessageReceived(const WebViewKit::Message& message) {
  // A page of another origin is answered nothing.
  if (!ServesCurrentPage()) return;
  // A path that matches none of these four is dropped without an answer.
  if (message.path == "checkRewardedAd") return HandleCheckRewardedAd(message);
  if (message.path == "showRewardedAd") return HandleShowRewardedAd(message);
  if (message.path == "fetchIAPProducts") return HandleFetchIAPProducts(message);
  if (message.path == "purchaseProduct") return HandlePurchaseProduct(message);
}

void WebViewManager::CallJS(const QString& functionName, const QString& jsonObject) {
  // Checked again for the answer, because an advert or a purchase can end after the page has moved
  // on or been closed.
  if (!ServesCurrentPage()) return;
  // The object is pasted in as script source, so callers have to pass finished JSON.
  view_->RunScript("window.HostBridge." + functionName + "(" + jsonObject + ");");
}

void WebViewManager::HandleCheckRewardedAd(const WebViewKit::Message&) {
  auto* ads = MediationAdvertismentsBase::Instance();
  CallJS("onRewardedAdAvailability",
         JsonText({{"available", ads && ads->IsRewardedAdAvailable()}}));
}

void WebViewManager::HandleShowRewardedAd(const WebViewKit::Message& message) {
  // Goes back unchanged with the result, so the page can tell which request it belongs to.
  const QString callbackId = Arg(message, "callbackId");
  // The advert is drawn in the game's window, which the page would cover.
  if (view_) view_->SetShown(false);
  // Serves both the advert's end and a missing advert service, so the page is shown again in
  // either case.
  const auto answer = [this, callbackId](bool success) {
    if (view_) view_->SetShown(true);
    CallJS("onRewardedAdResult",
           JsonText({{"callbackId", callbackId.toStdString()}, {"success", success}}));
  };
  auto* ads = MediationAdvertismentsBase::Instance();
  if (!ads) return answer(false);
  ads->ShowRewardBasedVideo({this, answer});
}

void WebViewManager::HandleFetchIAPProducts(const WebViewKit::Message&) {
  // Starts as an array, so without a purchaser the page gets an empty list and not null.
  Json products = Json::array();
  if (auto* purchaser = Purchaser::Instance()) {
    for (const StoreProduct& product : purchaser->GetAllProducts()) {
      // The price goes out twice: as the store's text, and as a number made from cents, where 499
      // becomes 4.99.
      products.push_back({{"id", product.id.toStdString()},
                          {"title", product.title.toStdString()},
                          {"description", product.description.toStdString()},
                          {"price", product.localizedPriceString.toStdString()},
                          {"priceValue", double(product.priceCents) / 100},
                          {"currency", product.isoCurrencyCode.toStdString()},
                          {"type", TypeName(product.type)}});
    }
  }
  CallJS("onIAPProductsFetched", JsonText({{"products", products}}));
}

void WebViewManager::HandlePurchaseProduct(const WebViewKit::Message& message) {
  const QString productId = Arg(message, "productId");
  // A request that lacks one of the three ids ends before the page is hidden or the store is
  // asked.
  if (productId.isEmpty() || Arg(message, "itemId").isEmpty() || Arg(message, "storeId").isEmpty())
    return;
  const QString callbackId = Arg(message, "callbackId");
  auto* purchaser = Purchaser::Instance();
  if (!purchaser) {
    return CallJS("onPurchaseResult", JsonText({{"callbackId", callbackId.toStdString()},
                                                {"success", false},
                                                {"productId", productId.toStdString()},
                                                {"reason", "no store"}}));
  }
  // So is the store's payment sheet.
  if (view_) view_->SetShown(false);
  PurchasePayload payload;
  payload.product_id = productId;
  payload.bundle_id = QString();
  payload.offer_segment_id = QString();
  payload.offer_id = QString();
  purchaser->PurchaseProduct(
      productId, payload,
      {this,
       [this, callbackId, productId](const IAPurchaseResponse& result) {
         // Only starts the wait for the reveal; the page gets its result below while it is still
         // hidden.
         Start(ShowPageAgain());
         CallJS("onPurchaseResult", JsonText({{"callbackId", callbackId.toStdString()},
                                              {"success", true},
                                              {"productId", productId.toStdString()},
                                              {"result", ToJson(result)}}));
       }},
      {this, [this, callbackId, productId](const QString& reason) {
         // A failed purchase has no reveal to wait for, so the page returns at once.
         if (view_) view_->SetShown(true);
         CallJS("onPurchaseResult", JsonText({{"callbackId", callbackId.toStdString()},
                                              {"success", false},
                                              {"productId", productId.toStdString()},
                                              {"reason", reason.toStdString()}}));
       }});
}

Routine WebViewManager::ShowPageAgain() {
  // Gives the reveal a frame to come up. Without it, the wait below could find no panel yet and
  // show the page too early.
  co_await NextFrame();
  co_await Until([] {
    const auto* reveal = NewGenericRewardsPanel::Instance();
    return !reveal || !reveal->IsUp();
  });
  if (view_) view_->SetShown(true);
}

void WebViewManager::Hide() {
  DebugLogger.Log("[WebViewManager]::Hide BackLocker--");
  lock_.Release();
  lock_ = {};
  set_shown(false);
  // The view states let go of the view before it is deleted below, so what is bound to them does
  // not keep a dead object.
  set_webView(nullptr);
  set_desktopView(nullptr);
  if (view_) {
    view_->onMessage = nullptr;
    view_->onPageFinished = nullptr;
    view_.reset();
  }
  token_.clear();
  // Outdates a token request still under way, whose answer would otherwise fill token_ again.
  ++load_;
  // Comes last, when the screen is fully closed. The callback is taken out of onHide_ before it
  // runs, so it may call Show and set a new one.
  std::exchange(onHide_, {})();
}
