#pragma once

#include <QStringList>

#include "engine/callback.h"

// Sends contact messages and reports to the game's operators. Each kind is a form post to a script
// of its own, named in content/data/VL_RS_Settings.json. A message report carries a picture of
// the window as it was when the report was filed.
class Reporter {
 public:
  // Logs each step of a report when set.
  static inline bool DebugMode = false;
  // The most data fields of one report; further ones are not sent.
  static constexpr int maxParams = 15;

  // `onDelivered` hears whether the operators' script took it.
  static void SendContactUsMessage(const QString& messageType, const QString& senderId,
                                   const QString& senderEmail, const QString& message,
                                   const QString& userId, BooleanCallback onDelivered);
  static void ReportPlayer(const QString& senderId, const QString& playerId, const QString& reason,
                           const QString& details);
  static void ReportPlayer(const QString& senderFirebaseId, const QString& senderDeviceId,
                           const QString& playerFirebaseId, const QString& playerDeviceId,
                           const QString& reason, const QString& details);
  static void ReportMessage(const QString& message, const QString& messageSenderID,
                            const QString& messageSenderName, const QString& reporterID,
                            const QString& reporterName, const QString& roomName,
                            const QStringList& roomMembers, const QString& otherData);
  static void ReportMessage(const QString& message, const QString& messageSenderFirebaseID,
                            const QString& messageSenderDeviceID, const QString& messageSenderName,
                            const QString& reporterFirebaseID, const QString& reporterDeviceID,
                            const QString& reporterName, const QString& roomName,
                            const QStringList& roomMembers, const QString& otherData);

  // "[1] Huda, [2] Omar.": the room's members, numbered; the sender alone without any.
  static QString MembersText(const QStringList& roomMembers, const QString& messageSenderName);

 private:
  // With a token, the report comes from the signed-in player who holds it.
  static void SendReport(const QString& script, bool sendScreenShot, const QStringList& data,
                         BooleanCallback onDelivered, const QString& token = {});
  static void Post(const QString& url, const QStringList& data, const QImage& screenshot,
                   BooleanCallback onDelivered, const QString& token = {});
};
