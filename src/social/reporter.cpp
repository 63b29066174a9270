/*
 * Posts contact messages and player reports as forms to scripts whose ids come from a shipped
 * settings file. Both public calls reduce to a script id and a list of values, which SendReport
 * turns into numbered fields.
 */
#include "social/reporter.h"

#include "backend/http_requests.h"
#include "framework/library/shipped_data.h"
#include "kits/cloud/cloud_app.h"

namespace {

struct Scripts {
  QString ReportPlayerID;
  QString CustomerCareID;
  RECORD(Scripts, ReportPlayerID, CustomerCareID)
};

// Read at the first report and kept for the rest of the run.
const Scripts& Settings() {
  static const auto scripts = ReadShippedData<Scripts>("VL_RS_Settings.json");
  return scripts;
}

}  // namespace

void Reporter::SendContactUsMessage(const QString& messageType, const QString& senderId,
                                    const QString& senderEmail, const QString& message,
                                    const QString& userId, BooleanCallback onDelivered) {
  SendReport(Settings().CustomerCareID, {messageType, senderId, senderEmail, message, userId},
             std::move(onDelivered));
}

void Reporter::ReportPlayer(const QString& senderId, const QString& playerId, const QString& reason,
                            const QString& details) {
  SendReport(Settings().ReportPlayerID, {senderId, playerId, reason, details}, {});
}

void Reporter::SendReport(const QString& script, const QStringList& data,
                          BooleanCallback onDelivered) {
  HttpPostRequest request(CloudApp::Endpoint("macros/s/" + script + "/exec"));
  // The script knows a value by its position only: a player report sends the sender as p0, the
  // player as p1, the reason as p2 and the details as p3. Reordering a list changes their meaning.
  for (int i = 0; i < data.size(); ++i) request.AddParameter("p" + QString::number(i), data[i]);
  QObject* owner = onDelivered.owner();
  // Only status 200 counts as delivered.
  request.Then({owner, [=](const QString&, int status) { onDelivered(status == 200); }})
      .Catch({owner, [=](const QString&) { onDelivered(false); }})
      .OutliveScene()
      .Send();
}
