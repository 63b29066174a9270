/*
 * Drives the waiting screen from the search to the reveal of the seats. Show presents the player
 * and a partner, starts the clock and locks the back button; HideSearch or OnboardingHideSearch
 * then starts ShowTeamVsTeam, which differs only in where its people come from. Hide stops the
 * routines and releases the lock. Progress is also reported to MatchStatics as the loading state.
 */
#include "room/lobby/waiting_for_players_panel.h"

#include "account/player/pelmora_player.h"
#include "app/audio_manager.h"
#include "base/catalogue/tier.h"
#include "base/social/avatar_string.h"
#include "framework/panels/back_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_room.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

using LoadingState = MatchStatics::GameLoadingState;

constexpr double kSearchLeavesSeconds = 0.25;

QVariantMap Person(const QString& name, const QString& avatarUrl, const QString& userId = {},
                   bool crowned = false, const QString& picture = {}) {
  return {{"name", name},
          {"avatarUrl", avatarUrl},
          {"userId", userId},
          {"crowned", crowned},
          {"picture", picture}};
}

QVariantMap LocalPerson() {
  const auto& profile = PelmoraPlayer::MiniProfile();
  return Person(profile.DisplayName, profile.AvatarUrl, profile.UserId,
                PelmoraPlayer::Stats().HasSeasonPass());
}

QVariantList SeatedPeople() {
  QVariantList people;
  const PelmoraColyseus::RoomState* room = MatchRoom::CurrentState();
  if (!room) return people;
  for (const PelmoraColyseus::NetworkPlayer& seat : room->players) {
    const QString plain = AvatarString::First(seat.botData.avatarIndex);
    // When the frame cannot be applied, the plain avatar is shown instead.
    const QString framed =
        AvatarString(plain).WithFrame(seat.botData.frameIndex, 0).value_or(plain);
    const PelmoraColyseus::NetworkUser* user = room->User(seat.ownerId);
    // A seat whose owner is not among the room's users is shown from its bot data, crowned and
    // without a user id.
    people << (user ? Person(user->name, user->avatarUrl, user->userId)
                    : Person(seat.botData.name, framed, {}, /*crowned=*/true));
  }
  return people;
}

QVariantList OnboardingPeople(const QStringList& names, const QStringList& faces) {
  QVariantList people{LocalPerson()};
  // Seat 0 is the local player, so entry 0 of both lists is never read. QStringList::value gives
  // an empty string past the end, so a short list leaves blanks.
  for (int seat = 1; seat < MatchStatics::kSeatCount; ++seat) {
    people << Person(names.value(seat), {}, {}, false, faces.value(seat));
  }
  return people;
}

}  // namespace

void WaitingForPlayersPanel::Show(const Tier& tier, const QString& partnerId,
                                  const QString& partnerAvatarUrl) {
  set_boardImage(Unlockables::Shipped().Find<BattlegroundStats>(tier.ThemeId)->storeImage);
  QVariantList party{LocalPerson()};
  // The default argument is a null string and means no partner. A partner whose URL is empty but
  // not null is still shown.
  if (!partnerAvatarUrl.isNull()) party << Person({}, partnerAvatarUrl, partnerId);
  set_party(party);
  set_seats({});
  set_searching(true);
  // Ends the clock or reveal of an earlier showing; two clocks would count the seconds double.
  StopRoutines();
  Start(CountTime());
  MatchStatics::SetLoadingState(LoadingState::Searching);
  // From the start: a back press during the slide would close the lobby under it.
  lock_ = BackManager::Lock("WaitingForPlayersPanel");
  LevelThreePanel::Show();
}

Routine WaitingForPlayersPanel::CountTime() {
  // Has no end of its own and runs until StopRoutines. It starts at 1, so after three waits it
  // shows 4. The estimate is read anew each second, since a room may appear during the search.
  for (set_elapsedSeconds(1);; set_elapsedSeconds(elapsedSeconds() + 1)) {
    const PelmoraColyseus::RoomState* room = MatchRoom::CurrentState();
    set_estimatedSeconds(room ? room->estimatedEndTime : 0);
    co_await Seconds(1);
  }
}

void WaitingForPlayersPanel::Hide() {
  lock_.Release();
  // Before the state is set to None: a reveal still in its pause would otherwise set
  // ShowingPlayers afterwards.
  StopRoutines();
  set_searching(false);
  MatchStatics::SetLoadingState(LoadingState::None);
  LevelThreePanel::Hide();
}

void WaitingForPlayersPanel::HideSearch() { Start(ShowTeamVsTeam(SeatedPeople)); }

void WaitingForPlayersPanel::OnboardingHideSearch(const QStringList& names,
                                                  const QStringList& faces) {
  // The lists are captured by copy, as the routine reads them after this call has returned.
  Start(ShowTeamVsTeam([names, faces] { return OnboardingPeople(names, faces); }));
}

Routine WaitingForPlayersPanel::ShowTeamVsTeam(std::function<QVariantList()> people) {
  set_searching(false);
  co_await Seconds(kSearchLeavesSeconds);
  MatchStatics::SetLoadingState(LoadingState::ShowingPlayers);
  // Asked for only now, so the seats are those of this moment and not of before the pause.
  set_seats(people());
  AudioManager::PlaySFX("sfx/match_found");
}
