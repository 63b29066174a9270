#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariant>
#include <functional>
#include <map>

#include "kits/webview/web_view_kit.h"

// The desktop's web view: `DesktopWebView.qml` shows it with the platform's web engine, and
// reports back through the slots below.
class QuickWebView : public WebViewKit {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The web view host makes it")
  Q_PROPERTY(bool desktop READ desktop CONSTANT)
  Q_PROPERTY(QUrl address READ address NOTIFY addressChanged)

 public:
  bool desktop() const { return true; }
  QUrl address() const { return address_; }

  void Load(const QUrl& address) override;
  QUrl CurrentUrl() const override { return current_; }
  void RunScript(const QString& script) override { emit scriptRequested(script); }
  void SetFrame(const QRectF&) override {}

  // The engine is asked for a page before it loads it: a bridge address is a message and is not
  // loaded. True to let it load.
  Q_INVOKABLE bool Navigating(const QUrl& address);
  Q_INVOKABLE void Loaded(const QUrl& address, bool succeeded, int errorCode,
                          const QString& errorText);
  Q_INVOKABLE void Console(const QString& line) {
    if (onConsole) onConsole(line);
  }

  // Runs a script in the page and hands its value back, as the pilot reads a page.
  void Evaluate(const QString& script, std::function<void(const QVariant& value)> done);
  Q_INVOKABLE void Evaluated(int id, const QVariant& value);

  // Before the application is made.
  static void Prepare();

 signals:
  void addressChanged();
  void scriptRequested(const QString& script);
  void evaluationRequested(int id, const QString& script);

 private:
  QUrl address_;
  QUrl current_;
  std::map<int, std::function<void(const QVariant&)>> evaluations_;
  int evaluation_ = 0;
};
