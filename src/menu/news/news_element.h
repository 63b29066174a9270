#pragma once

#include <QImage>

#include "backend/remote_config_records.h"
#include "engine/component.h"
#include "engine/view_state.h"

// One banner of the news: a picture from file storage, and a button if it has a link.
class NewsElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The news viewer adds it")
  VIEW_STATE(QImage, image)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, hasLink)
  VIEW_STATE(QString, buttonText)

 public:
  explicit NewsElement(RemoteMessage message);
  Q_INVOKABLE void Follow();
  Q_INVOKABLE void Retry() { Load(); }
  // The picture loads while the news shows, and goes when it closes.
  void SetWanted(bool wanted);

 private:
  void OnCreate() override;
  void Load();
  void FollowInternalLink();
  void ClaimGift(const QString& rewardId);

  RemoteMessage message_;
  bool wanted_ = false;
};
