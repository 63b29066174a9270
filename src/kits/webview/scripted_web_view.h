#pragma once

#include <QStringList>

#include "kits/webview/web_view_kit.h"

// A web view without a page, for the tests and headless runs: it notes what it was asked to load
// and run, and plays the page's part when told to.
class ScriptedWebView : public WebViewKit {
  Q_OBJECT

 public:
  void Load(const QUrl& address) override {
    loaded << address;
    current = address;
  }
  QUrl CurrentUrl() const override { return current; }
  void RunScript(const QString& script) override { scripts << script; }
  void SetFrame(const QRectF& frame) override { this->frame = frame; }
  void SetShown(bool shown) override { this->shown = shown; }

  // The page at `address` has finished loading, as after a link the page followed.
  void Finish(const QUrl& address, int status = 200) {
    current = address;
    if (onPageFinished) onPageFinished(status, address);
  }
  // The page goes to a bridge address.
  void Send(const QString& bridgeAddress) {
    if (const auto message = MessageOf(QUrl(bridgeAddress)); message && onMessage) {
      onMessage(*message);
    }
  }

  QList<QUrl> loaded;
  QStringList scripts;
  QUrl current;
  QRectF frame;
  bool shown = true;
};
