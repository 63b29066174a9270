#pragma once

#include <QtQml/qqml.h>

#include <QImage>
#include <QQmlParserStatus>
#include <map>

#include "engine/callback.h"
#include "engine/view_state.h"

// What `Avatar.qml` shows of a player: it turns an avatar string into a picture and a frame,
// fetches an uploaded picture, and asks whether the player holds the season pass.
class ProfilePictureManager : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  VIEW_INPUT(QString, avatarUrl)
  VIEW_INPUT(QString, userId)
  VIEW_INPUT(QImage, image)
  VIEW_INPUT(bool, hasSeasonPass)
  VIEW_INPUT(bool, looksUpSeasonPass)
  VIEW_INPUT(bool, showing, true)
  // Says so when an uploaded picture cannot be had, where the player expects to see one.
  VIEW_INPUT(bool, reportsFailure)

  VIEW_STATE(QString, builtInPicture)
  // Null until an uploaded picture has arrived.
  VIEW_STATE(QImage, profilePicture)
  VIEW_STATE(bool, hasPhoto)
  VIEW_STATE(QString, border)
  // The plain frame takes the widget's own colour.
  VIEW_STATE(bool, plain, true)
  VIEW_STATE(QStringList, gems)
  VIEW_STATE(bool, crowned)

 public:
  void SetPicture(const QImage& picture);
  // With a user id, that player's purchases have the last word on the crown.
  void SetBorder(int frameIndex, int frameLevel, const QString& user, bool seasonPass);

  // Widgets that ask about one player at the same time share one read.
  static void GetSeasonPassState(const QString& user, BooleanCallback callback);

  void classBegin() override {}
  void componentComplete() override;

 private:
  static void InvokeSeasonPassStateCallbacks(const QString& user, bool result);

  void ShowPicture();
  void ShowFrame();

  // A recycled row must not show what was asked for the player it held before.
  int picture_request_ = 0;
  int crown_request_ = 0;

  static inline std::map<QString, std::vector<BooleanCallback>> getSeasonPassState;
};
