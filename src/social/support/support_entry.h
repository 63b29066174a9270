#pragma once

#include "engine/view_state.h"
#include "framework/library/object_pooler.h"

// One row of the support pages: a help article, or a message of the conversation.
class SupportEntry : public PoolObjectBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The support pages add it")
  VIEW_STATE(QString, title)
  VIEW_STATE(QString, body)
  // A message from the support team rather than from the player.
  VIEW_STATE(bool, fromSupport)

 public:
  void Set(const QString& title, const QString& body, std::function<void()> onTap = {});
  Q_INVOKABLE void Tap() {
    if (onTap_) onTap_();
  }

 private:
  std::function<void()> onTap_;
};
