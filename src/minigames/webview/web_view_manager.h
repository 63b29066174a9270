#pragma once

#include <memory>

#include "engine/instance.h"
#include "engine/routine.h"
#include "engine/screen.h"
#include "framework/panels/hold.h"
#include "kits/webview/quick_web_view.h"
#include "kits/webview/web_view_kit.h"

// The one host of web games in the main menu: a rounded page over the menu with a back button.
// The page is the game's own, from the configured address, and the app serves it four commands:
// whether a rewarded advert is ready, showing one, the store's products, and a purchase. It gives
// the page the player's sign-in token. All of that only while the page is of the configured origin:
// a page of any other address is shown, and gets nothing.
class WebViewManager : public Screen, public Instancer<WebViewManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The page, while open: what the view shows it in.
  VIEW_STATE(QObject*, webView)
  // The same, when it is the desktop's, which the view shows.
  VIEW_STATE(QuickWebView*, desktopView)
  VIEW_STATE(QRectF, referenceRect)

 public:
  WebViewManager();
  ~WebViewManager() override;

  // Opens the page of `base_url` with the player's id, language and version. Does nothing for an
  // address that is not http or https.
  void Show(const QString& base_url, bool useFirebaseAuth, VoidCallback onHide);
  Q_INVOKABLE void Hide();
  WebViewKit* GenerateWebView();
  bool IsOpen() const { return bool(lock_); }

  // The page's address as the app builds it.
  static QUrl PageAddress(const QString& base_url, const QString& userId, bool arabic,
                          const QString& version);
  // Whether `address` has the scheme, host and port of `base`.
  static bool SameOrigin(const QUrl& address, const QUrl& base);
  // A console line of the page with the token taken out.
  static QString Redacted(const QString& line, const QString& token);

  void WebView_OnPageFinished(int statusCode, const QUrl& url);
  void WebView_OnMessageReceived(const WebViewKit::Message& message);
  void HandleCheckRewardedAd(const WebViewKit::Message& message);
  void HandleShowRewardedAd(const WebViewKit::Message& message);
  void HandleFetchIAPProducts(const WebViewKit::Message& message);
  void HandlePurchaseProduct(const WebViewKit::Message& message);
  // Calls the page's callback with a JSON object, written compact.
  void CallJS(const QString& functionName, const QString& jsonObject);

 private:
  void SignIn(const QUrl& finished);
  // Once what the game draws over the page has gone: the payment's reveal of what it bought.
  Routine ShowPageAgain();
  bool ServesCurrentPage() const;

  std::unique_ptr<WebViewKit> view_;
  QUrl base_;
  bool useFirebaseAuth_ = false;
  VoidCallback onHide_;
  Hold lock_;
  QString token_;
  int load_ = 0;
};
