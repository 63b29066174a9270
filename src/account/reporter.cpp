/*
 * Turns contact messages and reports into ordered lists of strings and posts them as forms, each
 * kind to the script whose id the shipped settings give. The public methods meet in `SendReport`,
 * which builds the address and waits for a screenshot where one is wanted, and then in `Post`,
 * which fills the form and passes the outcome to the caller. A contact message fetches the
 * player's token first. The order of each list is part of the wire format, because a field is
 * named by its position alone.
 */
#include "account/reporter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "backend/http_requests.h"
#include "engine/routine.h"
#include "engine/view/screen_capture.h"
#include "framework/library/shipped_data.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

namespace {

// The script id for each kind of report; `SendReport` puts it into the address.
struct Scripts {
  QString ReportMessageID;
  QString ReportPlayerID;
  QString CustomerCareID;
  RECORD(Scripts, ReportMessageID, ReportPlayerID, CustomerCareID)
};

// The settings are read at the first call and kept for the rest of the run, so a later change to
// them is not seen.
const Scripts& Settings() {
  static const auto scripts = ReadShippedData<Scripts>("VL_RS_Settings.json");
  return scripts;
}

// Silent unless `DebugMode` is set. The two errors in `SendReport` go straight to the logger
// instead, so they are logged either way.
void Say(const QString& line) {
  if (Reporter::DebugMode) VlDebugLogger::General().Log("[Message Reporter] - " + line);
}

// Encodes in memory, without a file. Base64 makes four characters of three bytes, so a PNG of
// 300,000 bytes becomes 400,000 characters of form data.
QString Base64Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(png.toBase64());
}

}  // namespace

// The operators keep a message only from a signed-in player, whose token goes with it.
void Reporter::SendContactUsMessage(const QString& messageType, const QString& senderId,
                                    const QString& senderEmail, const QString& message,
                                    const QString& userId, BooleanCallback onDelivered) {
  QObject* owner = onDelivered ? onDelivered.owner() : qApp;
  // Copied into a list now, because the parameters are references and the token arrives after this
  // call may have returned.
  const QStringList data = {messageType, senderId, senderEmail, message, userId};
  CloudApp::Instance()->auth->FetchToken(
      false, {owner, [data, onDelivered](const KitResult<QString>& token) {
                // Without a token nothing is posted, and the caller hears `false`.
                if (!token.Completed()) {
                  Say("No signed-in player to send the message as: " + token.error);
                  return onDelivered(false);
                }
                SendReport(Settings().CustomerCareID, false, data, onDelivered, token.value);
              }});
}

void Reporter::ReportPlayer(const QString& senderId, const QString& playerId, const QString& reason,
                            const QString& details) {
  SendReport(Settings().ReportPlayerID, false, {senderId, playerId, reason, details}, {});
}

// Goes to the same script as the shorter overload but with six fields, so the reason is `p4` here
// and `p2` there.
void Reporter::ReportPlayer(const QString& senderFirebaseId, const QString& senderDeviceId,
                            const QString& playerFirebaseId, const QString& playerDeviceId,
                            const QString& reason, const QString& details) {
  SendReport(Settings().ReportPlayerID, false,
             {senderFirebaseId, senderDeviceId, playerFirebaseId, playerDeviceId, reason, details},
             {});
}

void Reporter::ReportMessage(const QString& message, const QString& messageSenderID,
                             const QString& messageSenderName, const QString& reporterID,
                             const QString& reporterName, const QString& roomName,
                             const QStringList& roomMembers, const QString& otherData) {
  SendReport(Settings().ReportMessageID, true,
             {message, messageSenderID, messageSenderName, reporterID, reporterName, roomName,
              MembersText(roomMembers, messageSenderName), otherData},
             {});
}

// Ten fields against the eight of the shorter overload. The two device ids push the later ones
// back: the members' text is `p8` here and `p6` there.
void Reporter::ReportMessage(const QString& message, const QString& messageSenderFirebaseID,
                             const QString& messageSenderDeviceID, const QString& messageSenderName,
                             const QString& reporterFirebaseID, const QString& reporterDeviceID,
                             const QString& reporterName, const QString& roomName,
                             const QStringList& roomMembers, const QString& otherData) {
  SendReport(Settings().ReportMessageID, true,
             {message, messageSenderFirebaseID, messageSenderDeviceID, messageSenderName,
              reporterFirebaseID, reporterDeviceID, reporterName, roomName,
              MembersText(roomMembers, messageSenderName), otherData},
             {});
}

// Every entry but the last ends with a comma, the last with a full stop.
QString Reporter::MembersText(const QStringList& roomMembers, const QString& messageSenderName) {
  const QStringList members = roomMembers.isEmpty() ? QStringList{messageSenderName} : roomMembers;
  QString text;
  for (int i = 0; i < members.size(); ++i) {
    // The number is filled in before the name, so a percent sign in a name is not taken for a
    // placeholder.
    text += QString("[%1] %2").arg(i + 1).arg(members[i]) + (i + 1 < members.size() ? ", " : ".");
  }
  return text;
}

void Reporter::SendReport(const QString& script, bool sendScreenShot, const QStringList& data,
                          BooleanCallback onDelivered, const QString& token) {
  // An id of `abc` gives the path `macros/s/abc/exec`.
  const QString url = CloudApp::Endpoint("macros/s/" + script + "/exec");
  if (url.isEmpty()) {
    VlDebugLogger::General().LogError("[Message Reporter] - Error: Post URL is empty!!");
    return;
  }
  if (data.isEmpty()) {
    VlDebugLogger::General().LogError("[Message Reporter] - Error: Report data is empty!");
    return;
  }
  Say("Initiating Log Request...");
  // The empty image makes `Post` leave out the three picture fields.
  if (!sendScreenShot) return Post(url, data, {}, std::move(onDelivered), token);
  // The picture is of the frame in which the report was filed, once it has been drawn.
  QObject* owner = onDelivered ? onDelivered.owner() : qApp;
  // The lambda copies the address and the data, since it runs after this method has returned.
  Scheduler::After(owner, EndOfFrame(), [=] {
    Say("Taking a new screenshot...");
    const QImage screenshot = ScreenCapture::Take();
    Say("Screenshot taken...");
    Post(url, data, screenshot, onDelivered);
  });
}

void Reporter::Post(const QString& url, const QStringList& data, const QImage& screenshot,
                    BooleanCallback onDelivered, const QString& token) {
  HttpPostRequest request(url);
  if (!token.isEmpty()) request.AddParameter("token", token);
  if (!screenshot.isNull()) {
    request.AddParameter("image", Base64Png(screenshot));
    request.AddParameter("img-w", QString::number(screenshot.width()));
    request.AddParameter("img-h", QString::number(screenshot.height()));
  }
  Say("Processing report data...");
  // Names the fields from `p0` up and stops at `maxParams`: ten strings go out as `p0` to `p9`,
  // seventeen as `p0` to `p14`. An empty string keeps its place, so the numbers after it do not
  // shift.
  for (int i = 0; i < std::min<int>(data.size(), maxParams); ++i) {
    request.AddParameter("p" + QString::number(i), data[i]);
  }
  Say("Sending report...");
  QObject* owner = onDelivered ? onDelivered.owner() : qApp;
  request
      .Then({owner,
             [=](const QString&, int status) {
               // Status 200 alone counts as delivered; a 204 would be logged as a failure and give
               // `false`.
               Say("Report sent. Response => " +
                   (status == 200 ? QString("Completed.")
                                  : "Failed with code " + QString::number(status)));
               onDelivered(status == 200);
             }})
      .Catch({owner,
              [=](const QString& error) {
                // Here there is an error text instead of a status, and the caller hears the same
                // `false`.
                Say("Sending report failed with error => " + error);
                onDelivered(false);
              }})
      .OutliveScene()
      .Send();
}
