#pragma once

#include <QString>
#include <optional>
#include <vector>

// A notice that the operators wrote for this player or for everybody, for a range of app versions.
struct AdminMessage {
  QString Id;
  QString Title;
  QString Message;
  int CoinsAmount = 0;
  QString GiftId;
  QString MinVersion;
  QString MaxVersion;

  // For this app's version, and not yet read on this device.
  bool IsActive() const;
};

// The notices of one node's JSON, in its order. Null or empty text holds none; a notice that is
// not six readable values is left out, and counted in `skipped`.
std::vector<AdminMessage> ReadAdminMessages(const QString& text, int* skipped = nullptr);

// The read mark: the stored-settings integer 1 under the notice's id, never cleared.
void MarkAdminMessageRead(const QString& id);
