#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "base/catalogue/reward_data.h"
#include "engine/record.h"
#include "framework/library/j_date_time.h"

// One letter that the server has put into the player's mail. The keys are the stored ones.
struct SystemMail {
  QString subject;
  QString body;
  JDateTime timestamp;
  std::optional<std::vector<Pelmora_RewardItemData>> rewards;
  RECORD(SystemMail, subject, body, timestamp, rewards)

  bool HasReward() const { return rewards && !rewards->empty(); }
};

// The mail by id, in the order of the stored object.
using SystemMailBox = std::vector<std::pair<QString, SystemMail>>;

// Reads the mail node's JSON. Null or absent text reads as no mail (nullopt); text that is not an
// object of letters reads as an empty box, and says why in `error`.
std::optional<SystemMailBox> ReadSystemMail(const QString& text, QString* error = nullptr);
