/*
 * Reports the start and the end of matches to the server. WinGame and LoseGame differ only in call
 * name and log words and share ReportResult, which sends the statistics and hands back the updated
 * player stats. EnterGame and FriendlyGameEnd build their calls directly.
 */
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "cloud/reply_records.h"
#include "cloud/request_records.h"
#include "game/match_statics.h"

namespace {

constexpr int kNoMoney = 215;

void ReportResult(const QString& name, const QString& words, const QString& tierId,
                  GameStats& gameStats, PelmoraCloudMethods::EndGameResult onComplete,
                  IntegerCallback onFailed) {
  // Writes to the caller's object, and must come before ToJsonText for the type to be part of the
  // request.
  gameStats.GameType = MatchStatics::LobbyTypeName();
  // NewPlayerStats can be dereferenced in the handler because Record throws when it is absent,
  // which ends in onFailed(-1).
  CloudCall(name)
      .Field("tierId", tierId)
      .GameVersion()
      .Field("gameStats", ToJsonText(gameStats))
      .OnRecord<EndGameResponse>(200, words,
                                 [=](const auto& reply) { onComplete(*reply.NewPlayerStats); })
      .FailWithMinusOne(onFailed)
      .Send();
}

}  // namespace

void PelmoraCloudMethods::EnterGame(const QString& tierId, VoidCallback onComplete,
                                    IntegerCallback onFailed) {
  // onFailed gets 215 only for lack of money; every other failure arrives as -1, even an unnamed
  // status such as 212.
  CloudCall("EnterGame")
      .Field("tierId", tierId)
      .GameVersion()
      .On(200, "successfully entered game", onComplete)
      .On(kNoMoney, "Failed (215). No money.", [=] { onFailed(kNoMoney); })
      .FailWithMinusOne(onFailed)
      .Send();
}

void PelmoraCloudMethods::FriendlyGameEnd(VoidCallback onComplete, VoidCallback onFailed) {
  CloudCall("FriendlyGameEnd")
      .GameVersion()
      .On(200, "successfully ended game", onComplete)
      .On(215, "Failed (215).", onFailed)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::WinGame(const QString& tierId, GameStats& gameStats,
                                  EndGameResult onComplete, IntegerCallback onFailed) {
  ReportResult("WinGame", "successfully won game", tierId, gameStats, onComplete, onFailed);
}

void PelmoraCloudMethods::LoseGame(const QString& tierId, GameStats& gameStats,
                                   EndGameResult onComplete, IntegerCallback onFailed) {
  ReportResult("LoseGame", "successfully lost game", tierId, gameStats, onComplete, onFailed);
}
