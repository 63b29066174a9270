#include "kits/webview/quick_web_view.h"

#include <QCoreApplication>
#include <QJSValue>

void QuickWebView::Load(const QUrl& address) {
  address_ = address;
  emit addressChanged();
}

bool QuickWebView::Navigating(const QUrl& address) {
  if (const auto message = MessageOf(address)) {
    if (onMessage) onMessage(*message);
    return false;
  }
  return true;
}

void QuickWebView::Loaded(const QUrl& address, bool succeeded, int errorCode,
                          const QString& errorText) {
  current_ = address;
  if (!succeeded) {
    if (onLoadError) onLoadError(errorCode, errorText);
    return;
  }
  if (onPageFinished) onPageFinished(200, address);
}

void QuickWebView::Evaluate(const QString& script, std::function<void(const QVariant&)> done) {
  evaluations_[++evaluation_] = std::move(done);
  emit evaluationRequested(evaluation_, script);
}

void QuickWebView::Evaluated(int id, const QVariant& value) {
  const auto found = evaluations_.find(id);
  if (found == evaluations_.end()) return;
  const auto done = std::move(found->second);
  evaluations_.erase(found);
  // An object or array of the page arrives as the script engine's value.
  done(value.metaType() == QMetaType::fromType<QJSValue>()
           ? value.value<QJSValue>().toVariant(QJSValue::ConvertJSObjects)
           : value);
}

void QuickWebView::Prepare() {
  // The web engine is a library of some 150 MB that costs every start a few tens of milliseconds
  // and megabytes to load, so the game does not link it: its view module is loaded with the first
  // web game. All the engine needs from before the application is made is that OpenGL contexts are
  // shared with it.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  WebViews::Make = [] { return std::make_unique<QuickWebView>(); };
}
