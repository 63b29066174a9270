/*
 * Runs a wheel of eight prize slots whose stop is read from the player's data, not drawn here.
 * Opening the lobby stores the config and data, and the slots are filled once the config is there.
 * A play submits the spin count, turns the wheel in a loop and waits on two flags set by the
 * cloud's answers: one leads to the eased stop, the other to an error. The stop slot is known
 * before the play and moves on to the next one only when the wheel has come to rest. The chosen
 * spin count is stored, and lowered when the tickets do not cover it.
 */
#include "minigames/spin_wheel/spin_the_weel_mini_game_panel.h"

#include <QGuiApplication>
#include <QWindow>
#include <cmath>

#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewards.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "minigames/pelmora_mini_games_manager.h"

using namespace Pelmora::MiniGames;
using SpinTheWheel::SpinTheWheelMiniGameConfig;

namespace {

// Seconds that the stopped wheel stays in view before its prizes are shown.
constexpr double kRewardsDelay = 0.2;

// Eases into the stop as a heavy wheel does: fast at first, slow for its last slots.
double SpinCurve(double t) { return 1 - std::pow(1 - t, 3.2); }

double DefaultRatio() {
  const auto windows = QGuiApplication::topLevelWindows();
  for (const QWindow* window : windows) {
    // The width divides below, so a window without one is passed over. A visible window of 1080 by
    // 2400 gives about 2.22, the phone's layout; 1536 by 2048 gives 1.33, the other one.
    if (window->isVisible() && window->width() > 0)
      return double(window->height()) / window->width();
  }
  return 2;  // A phone, without a window.
}

}  // namespace

void SpinTheWheelRewardItem::Init(const QString& id, int amount) {
  set_AmountText(QString::number(amount));
  if (id == "Coin" || id == "Coins") return set_Icon("currency/coins_2");
  if (id == "minigamecurrency") return set_Icon(kLaidOutIcon);
  if (id == "Gem" || id == "Gems") return set_Icon("currency/gems_2");
  // Only the two exact ids leave index 0, so a box of any other name shows the normal picture.
  if (id.contains("_Box")) {
    const int box = id == "Rare_Box" ? 1 : id == "Legendary_Box" ? 2 : 0;
    return set_Icon(QStringList{"boxes/normal", "boxes/rare", "boxes/legendary"}[box]);
  }
}

SpinTheWeelMiniGamePanel::SpinTheWeelMiniGamePanel()
    : mobileItems_(new ObjectList(this)), ipadItems_(new ObjectList(this)) {
  set_hasMissions(false);
  // Each layout has its own eight items, and InitRewardsRoutine fills those of the layout in use.
  for (ObjectList* layout : {mobileItems_, ipadItems_}) {
    for (int i = 0; i < kSlots; ++i) layout->Append(Add<SpinTheWheelRewardItem>());
  }
}

void SpinTheWeelMiniGamePanel::PickLayout() {
  // ScreenRatio, when set, takes the place of the measured window.
  set_phoneLayout(IsPhoneLayout(ScreenRatio ? ScreenRatio() : DefaultRatio()));
}

void SpinTheWeelMiniGamePanel::OnStart() {
  PickLayout();
  InitRewards();
}

void SpinTheWeelMiniGamePanel::OnEnable() {
  // An enable that comes before the lobby's answer has nothing to refresh.
  if (!isInit_ || !UserData()) return;
  RefreshUserData(miniGameId(), *UserData());
  set_ticketPlayEnabled(true);
}

void SpinTheWeelMiniGamePanel::InitRewards() { Start(InitRewardsRoutine()); }

Routine SpinTheWeelMiniGamePanel::InitRewardsRoutine() {
  // OnStart can run before Init's answer has brought the config.
  co_await Until([this] { return spinWheelConfig_ != nullptr; });
  // The window may have changed during the wait, so the layout is picked again before its items
  // are taken.
  PickLayout();
  ObjectList* wheel = ActiveItems();
  const auto& rewards = spinWheelConfig_->rewards;
  // Prizes beyond the wheel's slots have no place on it.
  for (int i = 0; i < std::min<int>(int(rewards.size()), wheel->count()); ++i) {
    wheel->At<SpinTheWheelRewardItem>(i)->Init(rewards[size_t(i)].Id, rewards[size_t(i)].Amount);
  }
}

int SpinTheWeelMiniGamePanel::NextRewardIndex() const {
  // A missing or out-of-range stop reads as the first slot.
  return UserData() ? int(UserData()->ExtraInteger("nextRewardIndex", 0, 0, kSlots - 1)) : 0;
}

void SpinTheWeelMiniGamePanel::Init(const QString& id) {
  OpenLobby<SpinTheWheelMiniGameConfig>(
      id, [this](const std::shared_ptr<const SpinTheWheelMiniGameConfig>& config,
                 const std::shared_ptr<const BasicMiniGameUserData>& data) {
        spinWheelConfig_ = config;
        TakeConfigAndData(config, data);
        // The stop is read from the user's data, so this has to follow the line that takes it.
        currentRewardIndex_ = NextRewardIndex();
        isInit_ = true;
        // A stored count above the tickets is lowered without opening the store, since the player
        // has asked for nothing yet.
        SetMultiplier(StoredSettings::GetInt(kSpinCountKey, 1), false);
        ResetToggle(SpinCount());
      });
}

void SpinTheWeelMiniGamePanel::FreePlay() {
  if (spinning()) return;
  BasicMiniGamePanel::FreePlay();
}

void SpinTheWeelMiniGamePanel::TicketPlay() {
  if (!UserData() || spinning()) return;
  // With 3 tickets and a count of 5 the store opens and nothing is submitted.
  if (UserData()->tickets < SpinCount()) return OpenStore();
  playType = PlayType::Ticket;
  StartGame(false);
}

void SpinTheWeelMiniGamePanel::StartGame(bool isFree) {
  SubmitMiniGame({{"is_free_entry", isFree}, {"spinCount", SpinCount()}});
}

void SpinTheWeelMiniGamePanel::SubmitMiniGame(const nlohmann::ordered_json& gameResultData) {
  // Both flags are cleared before StartLoadingSpin begins, or it would see the last play's result
  // and stop at once.
  endLoadingSpin_ = false;
  failedSpin_ = false;
  set_spinning(true);
  set_freePlayEnabled(false);
  set_ticketPlayEnabled(false);
  Start(StartLoadingSpin());
  // Copies, so that the log names this play even if playType has changed by the time the answer
  // comes.
  const QString id = miniGameId();
  const PlayType type = playType;
  PelmoraCloudMethods::MiniGamesSubmitMiniGame(
      id, gameResultData,
      {this,
       [this, id, type] {
         OnlineManager::LogEvent("MG_Played", {{"minigame_id", id},
                                               {"type", NameOf(type)},
                                               {"SpinCount", QString::number(SpinCount())}});
         // The submit's success alone does not end the loading turn: the wheel goes on until the
         // player's data has been read as well.
         PelmoraMiniGamesManager::GetMiniGameUserData(
             id, true, {this, [this](const std::shared_ptr<const BasicMiniGameUserData>& data) {
                          // The answer could not be read back: the wheel must not stop on a guess.
                          if (!data) {
                            failedSpin_ = true;
                            return;
                          }
                          // With 10 tickets left, a count of 50 falls to 10 here, and the store
                          // stays closed.
                          SetMultiplier(SpinCount(), false);
                          // currentRewardIndex_ is left alone: it still names this play's stop,
                          // while the data may already name the next.
                          endLoadingSpin_ = true;
                        }});
       }},
      {this, [this](const QString&) { failedSpin_ = true; }});
}

Routine SpinTheWeelMiniGamePanel::StartLoadingSpin() {
  AudioManager::PlaySFX(spinClip, 1);
  // Dropping the full turns does not change the picture: 1495 becomes 55.
  const double start = std::fmod(wheelRotation(), 360.0);
  set_wheelRotation(start);
  // The start and start + 360 look the same, so the repeat shows no jump, and the linear easing
  // keeps the speed even across it.
  turning_ = Tween::Value(this, start, start + 360, loadingSingleSpinduration,
                          [this](double angle) { set_wheelRotation(angle); })
                 .Easing(Ease::Linear)
                 .Loops(Tween::kForever);
  co_await Until([this] { return endLoadingSpin_ || failedSpin_; });
  // The endless turn has to end before another tween writes the same angle.
  turning_.Kill();
  if (failedSpin_) {
    // The wheel comes to rest where it stands, and says why.
    const double z = std::fmod(wheelRotation(), 360.0);
    co_await Tween::Value(this, z, z + 60, 0.6, [this](double angle) {
      set_wheelRotation(angle);
    }).Easing(SpinCurve);
    RestoreButtons();
    ShowMiniGameError();
    co_return;
  }
  const double z = std::fmod(wheelRotation(), 360.0);
  // Completes the turn under way, adds four whole ones, then goes to the slot. From 100 degrees to
  // slot 3: 100 + 260 + 1440 + 135 = 1935, which stands 135 past a full turn.
  Spin(z + (360 - std::fmod(z, 360.0)) + spinsCount * 360 + currentRewardIndex_ * kSlotDegrees);
}

void SpinTheWeelMiniGamePanel::Spin(double endRotation) {
  const double from = wheelRotation();
  turning_ = Tween::Value(this, from, endRotation, spinDuration,
                          [this](double angle) { set_wheelRotation(angle); })
                 .Easing(SpinCurve)
                 .OnComplete([this] {
                   // The same position without its full turns: 1935 becomes 135.
                   set_wheelRotation(currentRewardIndex_ * kSlotDegrees);
                   Start(ShowRewards());
                   // Moved on only now, because the target angle and the line that sets the final
                   // one both need the old index.
                   currentRewardIndex_ = NextRewardIndex();
                 });
}

Routine SpinTheWeelMiniGamePanel::ShowRewards() {
  NewGenericRewardsPanel::MiniGameCurrencyPicture = "minigames/spin-wheel/currency";
  co_await Seconds(kRewardsDelay);
  std::vector<RewardItem> items;
  if (UserData() && spinWheelConfig_) {
    const auto& rewards = spinWheelConfig_->rewards;
    // An index has to fit both the config and the wheel: 6 prizes allow 0 to 5, and 10 prizes
    // allow 0 to 7.
    const int count = std::min<int>(int(rewards.size()), kSlots);
    // A prize that names no slot of the wheel is skipped.
    for (const qint64 index : UserData()->ExtraIntegers("claimedRewardsIndex", 0, count - 1)) {
      items.push_back({rewards[size_t(index)].Id, rewards[size_t(index)].Amount});
    }
  }
  if (!items.empty()) GenericPopUp::ShowGenericReward({}, ConsumeRewardItems(items));
  // The buttons come back with or without prizes, and do not wait for the pop-up to close.
  RestoreButtons();
}

void SpinTheWeelMiniGamePanel::RestoreButtons() {
  set_spinning(false);
  EnableFreePlay();
  set_ticketPlayEnabled(true);
}

void SpinTheWeelMiniGamePanel::SetMultiplier(int value, bool showStore) {
  const qint64 tickets = UserData() ? UserData()->tickets : 0;
  if (tickets < value) {
    // Takes the largest of these steps that the tickets cover: 12 tickets with 25 asked give 10.
    // Under 5 tickets it is 1, even with none left, so TicketPlay still has to compare.
    value = tickets >= 25 ? 25 : tickets >= 10 ? 10 : tickets >= 5 ? 5 : 1;
    ResetToggle(value);
    if (showStore) OpenStore();
  }
  set_multiplierPanel(false);
  StoredSettings::SetInt(kSpinCountKey, value);
  set_SpinCount(value);
  UpdateTicketText();
}

void SpinTheWeelMiniGamePanel::ChooseSpinCount(int value) {
  if (std::ranges::find(kCounts, value) == std::end(kCounts) || value == toggleOn_) return;
  // Set before the call, because SetMultiplier can come back here through ResetToggle. The
  // equality test above then ends the loop: without tickets, the inner call for 1 finds 1 already
  // on and returns.
  toggleOn_ = value;
  SetMultiplier(value, showStore_);
}

void SpinTheWeelMiniGamePanel::ResetToggle(int value) {
  // ChooseSpinCount hands this flag to SetMultiplier, so a count set by the code does not open the
  // store as a player's choice can.
  showStore_ = false;
  ChooseSpinCount(value);
  showStore_ = true;
}

void SpinTheWeelMiniGamePanel::UpdateTicketText() {
  const qint64 tickets = UserData() ? UserData()->tickets : 0;
  set_ticketCountColor(tickets > 0 ? QColor(255, 255, 255) : QColor(255, 0, 0));
  // The tickets over what a play takes of them, in the reading order of the language.
  set_ticketCountText(Format(Translation::Get("MiniGame-Ticket-Count"), tickets, SpinCount()));
}
