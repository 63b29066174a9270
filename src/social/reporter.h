#pragma once

#include <QStringList>

#include "engine/callback.h"

// Sends contact messages and reports to the game's operators. Each kind is a form post to a script
// of its own, named in content/data/VL_RS_Settings.json.
class Reporter {
 public:
  static void SendContactUsMessage(const QString& messageType, const QString& senderId,
                                   const QString& senderEmail, const QString& message,
                                   const QString& userId, BooleanCallback onDelivered);
  static void ReportPlayer(const QString& senderId, const QString& playerId, const QString& reason,
                           const QString& details);

 private:
  static void SendReport(const QString& script, const QStringList& data,
                         BooleanCallback onDelivered);
};
