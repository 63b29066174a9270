#pragma once

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QVariant>
#include <functional>
#include <map>

#include "kits/webview/web_view_kit.h"

// The desktop's web view. The web engine runs in `pelmora-web-host`, a program of its own that this
// starts with the view and ends with it, so that all the engine took goes with the page; the game
// never loads the engine. The host shows the page in a child window of the game's window, over the
// item that `Place` is given, and the two speak over a pipe.
class QuickWebView : public WebViewKit {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The web view host makes it")
  Q_PROPERTY(bool desktop READ desktop CONSTANT)

 public:
  QuickWebView();
  ~QuickWebView() override;

  bool desktop() const { return true; }

  void Load(const QUrl& address) override;
  QUrl CurrentUrl() const override { return current_; }
  void RunScript(const QString& script) override;
  void SetFrame(const QRectF&) override {}
  void SetShown(bool shown) override;

  // The page is shown over `area`, and follows it as it moves.
  Q_INVOKABLE void Place(QQuickItem* area);

  // Runs a script in the page and hands its value back, as the pilot reads a page.
  void Evaluate(const QString& script, std::function<void(const QVariant& value)> done);
  // What the page shows, and where in the game's window; a null picture while it shows nothing.
  void Grab(std::function<void(const QImage& picture, const QRect& frame)> done);
  // The host's process, while it runs.
  qint64 HostProcessId() const;

  // Before the application is made.
  static void Prepare();

 private:
  void Start(QWindow& window);
  void Send(const QJsonObject& command);
  void Read();
  void Heard(const QJsonObject& event);
  void Follow();

  QProcess* host_ = nullptr;
  QPointer<QQuickItem> area_;
  QRect frame_;
  bool shown_ = true;
  QByteArray pending_;
  QByteArrayList unsent_;
  QUrl current_;
  std::map<int, std::function<void(const QVariant&)>> evaluations_;
  std::map<int, std::function<void(const QImage&, const QRect&)>> grabs_;
  int request_ = 0;
};
