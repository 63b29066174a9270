#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

// A web page shown in a rectangle of the window: it loads an address, runs scripts in the page
// without waiting for a result, and passes on what the page says. A page speaks to the app by
// going to an address of the scheme "pelmora-bridge": its path is the command, its query the
// arguments; such an address is never loaded.
class WebViewKit : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kBridgeScheme = "pelmora-bridge";

  struct Message {
    QString path;
    std::map<QString, QString> arguments;
  };
  // The message of a bridge address; nothing for any other address.
  static std::optional<Message> MessageOf(const QUrl& address);

  ~WebViewKit() override = default;

  virtual void Load(const QUrl& address) = 0;
  // Where the page is now, after any navigation of its own.
  virtual QUrl CurrentUrl() const = 0;
  virtual void RunScript(const QString& script) = 0;
  virtual void SetFrame(const QRectF& frame) = 0;
  // Out of sight, and back: a page shown over the window by a window of its own would cover what
  // the game draws over it meanwhile, as an advert.
  virtual void SetShown(bool shown) = 0;

  std::function<void(int statusCode, const QUrl& address)> onPageFinished;
  std::function<void(const Message& message)> onMessage;
  std::function<void(int code, const QString& message)> onLoadError;
  std::function<void(const QString& line)> onConsole;
};

// Makes the web view of the platform; the tests install their scripted one.
struct WebViews {
  static inline std::function<std::unique_ptr<WebViewKit>()> Make;
};
