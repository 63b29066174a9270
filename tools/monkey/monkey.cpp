#include "tools/monkey/monkey.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include "account/player/pelmora_player.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/view/qml_warnings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_screen.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/ending/game_end_ui.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "menu/nav/nav_bar.h"
#include "tools/pilot/items.h"

namespace {

constexpr double kLaunch = 8;
constexpr double kRoomTick = 0.25;
constexpr double kLongestVeil = 90;  // Seconds that a loading veil or the back lock may stand.
constexpr int kMostPressesHome = 20;
constexpr double kPatience = 60;  // Seconds to wait for a change where nothing leads on.
constexpr int kRecentActions = 12;
constexpr double kPatienceForReplies = 0.3;  // Seconds of wall time.
constexpr int kLongestMatch = 3000;          // Steps of a match played to its end.
constexpr int kStepsAway = 40;               // Outside a match before its stint is over.
constexpr double kLongestWait = 30;  // Seconds that a match played to its end waits for a turn.
constexpr double kLongestCover = 3;  // Seconds that it lets a panel stand over the table then.

// What a match offers besides the table: chat, quick chat, emojis, gifts, settings, and the ways
// to close them or to stay when asked whether to leave.
const QRegularExpression kMatchControls(
    "^(EmojisToggle|InGameChatToggle|InstantMessageToggle|InGameGiftsToggle|SettingButton|"
    "ZoomButton|Phrase\\d+|Emoji\\d+|EmojiButton\\d+|Happy|Sad|Angry|ChatTab|EmojiTab|Hints|Music|"
    "Sfx|Animations|SendButton|SendStickerButton|CloseButton|RejectButton|Profile\\d|Seat\\d|"
    "InputField)$");

// What a button does that leads out of wherever the player is, by name. In a match, leaving it
// comes first; elsewhere these are tried only where Back changes nothing.
const QStringList kLeaveMatch{"QuitButton",     "AcceptButton",  "RedAcceptButton", "LeaveButton",
                              "ContinueButton", "TapToContinue", "SingleButton"};
const QStringList kClose{"CloseButton",     "BackButton",     "SingleButton",  "RejectButton",
                         "ContinueButton",  "continueButton", "TapToContinue", "SkipButton",
                         "AdSkip",          "AdFinish",       "LeaveButton",   "OfflineRetryButton",
                         "ReconnectButton", "ProviderCancel"};
const QRegularExpression kControl("(Button|Bttn|Toggle|Tab|Field|Input)$|^(Option|Tier|Seat)");
const QStringList kWords{"Sami",        "سامي",           "",       "a",   "x@y.z", "     ",
                         "<b>long</b>", QString(60, 'W'), "123456", "😀😀"};

// What a crash prints, written before each step since nothing may be formatted once it happens.
char crash_line[256];

void ReportCrash(int signal) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, crash_line, std::strlen(crash_line));
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

QString Made(const QString& folder) {
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

Monkey::Monkey(const Settings& settings, const QString& folder)
    : settings_(settings),
      random_(settings.seed),
      date_(Clock::UnixMs()),
      server_({.dataFolder = Made(folder + "/host").toStdString(),
               .now = [this] { return date_.load(); }}) {
  if (!DataFolder::Open(folder)) throw std::runtime_error("cannot open " + folder.toStdString());
  Random::SeedAll(settings.seed);
  server_.Admin({"room-seed", std::to_string(settings.seed % 1000 + 1)});
  // A new player can tap little but the way into a first match; one seed in four lets that be.
  if (settings.seed % 4 != 1) server_.Admin({"config", "EnableOnboardingV2", "false"});
  const std::string seed = std::to_string(settings.seed);
  server_.Admin({"fail-share", std::to_string(settings.failing_percent), seed});
  server_.Admin({"fail-writes", std::to_string(settings.failing_percent / 2), seed});
  server_.Admin({"delay-share", std::to_string(settings.failing_percent / 2), seed});
  // The server holds a reply back until its date, which follows the app's clock, has moved on;
  // but that clock stands still while the app waits for the reply. A short wait lets the app go on
  // without it, and the reply then comes late by the app's clock, as it should.
  InFlight::patience_seconds = kPatienceForReplies;
  options_ = {.data_folder = folder, .server = QUrl(server_.Address().c_str())};
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
    std::signal(signal, ReportCrash);
  MatchEvents::CardPlayed.Subscribe(&listener_, [this](int) { ++tally_.cards; });
  MatchEvents::GameOver.Subscribe(&listener_, [this](bool) { ++tally_.finished; });
  MatchEvents::DiscardPromptShown.Subscribe(&listener_, [this](bool fromOthers, double) {
    if (fromOthers) ++tally_.picks;
  });
  MatchEvents::Counted.Subscribe(&listener_, [this](MatchCounter counter) {
    if (counter == MatchCounter::MarbleSwitcher) ++tally_.swaps;
  });
}

Monkey::~Monkey() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, SIG_DFL);
}

// The rooms move on when their date says so, which the stepped clock would otherwise outrun.
void Monkey::KeepServerInStep() {
  date_ = Clock::UnixMs();
  if (Clock::RealTime() - last_tick_ < kRoomTick) return;
  last_tick_ = Clock::RealTime();
  server_.Admin({"rooms"});
}

// On the same folders as before, and at the date where the last one ended.
void Monkey::Launch() {
  pilot_.reset();
  CheckWarnings();
  const qint64 date = date_;
  pilot_.emplace(options_);
  Clock::SetUnixMs(date);
  DesktopAds::script = ad_script_;
  pilot_->SetBetweenFrames([this] {
    KeepServerInStep();
    WatchScreens();
  });
  pilot_->app().Launch();
  Language::Set(settings_.seed % 2 ? Language::English : Language::Arabic);
  pilot_->Advance(kLaunch);
}

void Monkey::Run() {
  Launch();
  for (step_ = 1; step_ <= settings_.steps; ++step_) {
    std::snprintf(crash_line, sizeof crash_line,
                  "\nmonkey: crashed at step %d; replay with --seed %llu --steps %d\n", step_,
                  static_cast<unsigned long long>(settings_.seed), step_);
    try {
      Act();
    } catch (const PilotError& error) {
      Note(QString("  (%1)").arg(error.what()));
    }
    CheckWarnings();
    RelaunchIfEnded();
    CheckVeil();
    if (InStint()) {
      away_from_match_ = Scenes::Current() == SceneId::Match ? 0 : away_from_match_ + 1;
      if (--stint_left_ == 0 || away_from_match_ > kStepsAway) stint_left_ = 0;
    }
    if (step_ == settings_.steps || (!InStint() && step_ % settings_.home_every == 0)) {
      GoHome();
      if (step_ < settings_.steps && random_.Range(0, 100) < settings_.match_percent) EnterMatch();
    }
  }
  step_ = settings_.steps;
  if (tally_.ends < settings_.ends) {
    Fail(QString("only %1 of the %2 end screens wanted were reached")
             .arg(tally_.ends)
             .arg(settings_.ends));
  }
}

void Monkey::Act() {
  // Leaving a match, or going into one, may show an advert over it.
  if (InStint() && pilot_->Sees("Advert")) return OnAdvert();
  if (InStint() && Scenes::Current() == SceneId::Match && GameManager::Instance()) {
    ActInMatch();
    return pilot_->Advance(random_.Range(0.1, 1.0));
  }
  // On the way into a match to be played to its end: the search, the reveal of the seats.
  if (InStint() && to_the_end_ && random_.Value() < 0.85) {
    const double seconds = random_.Range(1.0, 3.0);
    Note(QString("advance %1, on the way into the match").arg(seconds, 0, 'f', 1));
    return pilot_->Advance(seconds);
  }
  const double pick = random_.Value();
  const QQuickItem* field = pilot_->app().stage().activeFocusItem();
  if (pick < 0.2) {
    Note("back");
    pilot_->Back();
  } else if (pick < 0.3) {
    const double seconds = random_.Range(0.5, 12.0);
    Note(QString("advance %1").arg(seconds, 0, 'f', 1));
    pilot_->Advance(seconds);
  } else if (pick < 0.32) {
    CutConnection();
  } else if (pick < 0.45 && Scenes::Current() == SceneId::Match && GameManager::Instance()) {
    DragCard();
  } else if (pick < 0.5 && field && field->flags() & QQuickItem::ItemAcceptsInputMethod) {
    const QString& word = kWords[random_.Range(0, int(kWords.size()))];
    Note("type " + word);
    pilot_->Key(Qt::CTRL | Qt::Key_A);
    pilot_->Type(word);
  } else {
    TapSomething();
  }
  pilot_->Advance(random_.Range(0.1, 1.0));
}

// Mostly a control, now and then whatever else takes taps: a panel, a label, a backdrop.
void Monkey::TapSomething() {
  const QStringList tappable = Tappable();
  const QStringList controls = tappable.filter(kControl);
  const QStringList& names = controls.size() && random_.Value() < 0.8 ? controls : tappable;
  if (names.isEmpty()) return Note("nothing to tap");
  const QString& name = names[random_.Range(0, int(names.size()))];
  Note("tap " + name);
  pilot_->Tap(name);
}

void Monkey::DragCard() {
  Player* seat = Player::At(MatchStatics::PlayerIndex());
  if (!seat || !seat->mine()) return Note("no seat of mine");
  const auto on_canvas = [](QPointF on_table) {
    return GameManager::Instance()->layout()->ToCanvas(on_table);
  };
  const std::vector<Pawn*> pawns = seat->SelectablePawns();
  if (!pawns.empty() && random_.Value() < 0.4) {
    Note("tap a pawn");
    return pilot_->Tap(on_canvas(pawns[random_.Range(0, int(pawns.size()))]->position()));
  }
  if (seat->handCards.empty()) return Note("no cards in hand");
  const Card* card = seat->handCards[random_.Range(0, int(seat->handCards.size()))];
  const QPointF by(random_.Range(-80, 80), -random_.Range(20, 260));
  Note(QString("drag a card by %1,%2").arg(by.x()).arg(by.y()));
  pilot_->Drag(on_canvas(card->pose().position), by);
}

// From home: a training match, mostly a competitive one among bots, now and then at a dearer
// table. A failing call may keep it out, which the stint then explores instead.
void Monkey::EnterMatch() {
  const double kind = random_.Value();
  to_the_end_ = random_.Range(0, 100) < settings_.end_percent;
  ScriptAdverts();
  stint_left_ = to_the_end_ ? kLongestMatch : random_.Range(60, 300);
  away_from_match_ = 0;
  ++tally_.entered;
  const QStringList training{"MenuButton", "TrainingButton",
                             random_.Value() < 0.7 ? "RejectButton" : "AcceptButton"};
  const QStringList competitive{"CompetitiveButton",
                                QString("Tier%1").arg(kind < 0.85 ? 0 : random_.Range(1, 3)),
                                "ContinueButton"};
  if (to_the_end_ && Scenes::Current() == SceneId::SignIn) {
    to_the_end_ = SignIn();
    // A new player's guide may lead straight into a first match.
    if (!to_the_end_ || Scenes::Current() == SceneId::Match) return;
  }
  // A new player has only the way into a competitive match, through the guide's first table
  // while it is shown. A match to be played to its end falls back on the cheapest table.
  QList<QStringList> ways{competitive};
  // A training match has no advert on its end screen.
  if (kind < (to_the_end_ ? 0.15 : 0.4)) ways.prepend(training);
  if (to_the_end_ && competitive[1] != "Tier0") {
    ways << QStringList{"CompetitiveButton", "Tier0", "ContinueButton"};
  }
  if (to_the_end_)
    ways << QStringList{"CompetitiveButton", "FirstBasic", "Tier0", "ContinueButton"};
  for (const QStringList& way : ways) {
    if (way != ways.front()) GoHome();
    Note(QString("- into a match by %1%2, adverts: %3")
             .arg(way.join(", "), to_the_end_ ? ", to its end" : "", adverts_));
    try {
      for (const QString& name : way) {
        pilot_->WaitAndTap(name, 20);
        pilot_->Advance(1);
      }
      return;
    } catch (const PilotError& error) {
      Note(QString("  (%1)").arg(error.what()));
    }
  }
  to_the_end_ = false;
}

// As a guest, new or returning, for a match that should be played to its end.
bool Monkey::SignIn() {
  Note("- sign in as a guest");
  try {
    pilot_->WaitAndTap("GuestLogin", 20);
    const auto arrived = [this] {
      return Scenes::Current() == SceneId::Match ||
             (Scenes::Current() == SceneId::Main && AtHome());
    };
    pilot_->Until([&] { return arrived() || pilot_->Sees("NameInputField"); }, "the menu", 60);
    if (!arrived()) {
      LeadOn({});
      pilot_->Until(arrived, "the menu or a first match", 60);
    }
    if (Scenes::Current() == SceneId::Match) return true;
    GoHome();
    return Scenes::Current() == SceneId::Main;
  } catch (const PilotError& error) {
    Note(QString("  (%1)").arg(error.what()));
    return false;
  }
}

void Monkey::ActInMatch() {
  const GameManager* game = GameManager::Instance();
  if (game->gameOver || pilot_->Sees("NewEndScreen")) return LeaveEndScreen();
  const double pick = random_.Value();
  // The seat is kept for a while after the connection is lost.
  if (to_the_end_ && pick < 0.7 && pilot_->WhyNotTappable("ReconnectButton").isEmpty()) {
    Note("tap ReconnectButton");
    return pilot_->Tap("ReconnectButton");
  }
  if (pick < (to_the_end_ ? 0.8 : 0.45)) {
    PlayTurn();
  } else if (pick < (to_the_end_ ? 0.92 : 0.7)) {
    TapInMatch();
  } else if (pick < (to_the_end_ ? 0.95 : 0.85)) {
    Note("back");
    pilot_->Back();
  } else {
    const double seconds = random_.Range(0.5, 6.0);
    Note(QString("advance %1").arg(seconds, 0, 'f', 1));
    pilot_->Advance(seconds);
  }
}

// One decision of the local seat, at random among those that it may take, by real drags and taps.
void Monkey::PlayTurn() {
  Player* seat = Player::At(MatchStatics::PlayerIndex());
  if (!seat || !seat->mine()) return Note("no seat of mine");
  if (!seat->MayDecide() || Player::ActionInFlight() || MatchScreen::Current().OccludeTouches()) {
    if (to_the_end_) return AwaitTurn();
    Note("wait for the turn");
    return pilot_->Advance(random_.Range(0.5, 3.0));
  }
  const auto on_canvas = [](QPointF on_table) {
    return GameManager::Instance()->layout()->ToCanvas(on_table);
  };
  if (seat->state == PlayerState::Playing || seat->state == PlayerState::Discarding) {
    if (seat->handCards.empty()) return Note("no cards in hand");
    std::vector<Card*> cards(seat->handCards.begin(), seat->handCards.end());
    std::vector<Card*> working;
    std::ranges::copy_if(cards, std::back_inserter(working), &Card::CanActivate);
    const auto& from = working.empty() || random_.Value() < 0.15 ? cards : working;
    const Card* card = from[random_.Range(0, int(from.size()))];
    const QPointF by(random_.Range(-60, 60), -random_.Range(120, 260));
    Note(QString("play a card by %1,%2").arg(by.x()).arg(by.y()));
    pilot_->Drag(on_canvas(card->placed().position), by);
  } else if (seat->state == PlayerState::SelectingPawn) {
    const std::vector<Pawn*> pawns = seat->SelectablePawns();
    if (pawns.empty()) return Note("no pawn to pick");
    Note("tap a pawn");
    ++tally_.pawns;
    pilot_->Tap(on_canvas(pawns[random_.Range(0, int(pawns.size()))]->position()));
  } else if (seat->state == PlayerState::DiscardFromOther) {
    const Player* next = GameManager::NextPlayer();
    if (!next || next->handCards.empty()) return Note("no card to pick");
    Note("pick a card of the next seat");
    const Card* card = next->handCards[random_.Range(0, int(next->handCards.size()))];
    pilot_->Tap(on_canvas(card->placed().position));
  } else if (seat->IsChoosingOption()) {
    PickOption(*seat);
  } else {
    Note("nothing to decide");
  }
}

void Monkey::PickOption(Player& seat) {
  std::vector<int> live;
  for (int option = 0; option < int(seat.cardOptions.size()); ++option) {
    if (seat.cardOptions[option]) live.push_back(option);
  }
  if (live.empty()) return Note("no option is live");
  const int option = live[random_.Range(0, int(live.size()))];
  const QString button = QString("Option%1").arg(option);
  if (!pilot_->WhyNotTappable(button).isEmpty()) return Note("the chooser is not open");
  Note("choose " + button);
  ++tally_.options;
  // In the grid of a Seven, any but the last splits the steps between two pawns.
  if (seat.cardOptions.size() > 3 && option + 1 < int(seat.cardOptions.size())) ++tally_.splits;
  pilot_->Tap(button);
}

void Monkey::TapInMatch() {
  QStringList names = Tappable().filter(kMatchControls);
  if (!to_the_end_ && random_.Value() < 0.3) names = Tappable();
  if (names.isEmpty()) return Note("nothing to tap in the match");
  const QString& name = names[random_.Range(0, int(names.size()))];
  Note("tap " + name);
  pilot_->Tap(name);
}

// Lets the other seats play, in one step, until the local seat may decide again, the match is
// over, or something covers the table that the next step may close.
void Monkey::AwaitTurn() {
  const double from = Clock::RealTime();
  double covered_since = -1;
  const auto waiting = [&] {
    const GameManager* game = GameManager::Instance();
    const Player* seat = Player::At(MatchStatics::PlayerIndex());
    if (Scenes::Current() != SceneId::Match || !game || game->gameOver || !seat) return false;
    // A question such as whether to leave locks Back and may stand over the table as well.
    if (!MatchScreen::Current().OccludeTouches() && BackManager::CanBackLocker() == 0) {
      covered_since = -1;
    } else if (covered_since < 0) {
      covered_since = Clock::RealTime();
    } else if (Clock::RealTime() - covered_since > kLongestCover) {
      return false;
    }
    return covered_since >= 0 || !seat->MayDecide() || Player::ActionInFlight();
  };
  try {
    pilot_->Until([&] { return !waiting(); }, "the turn", kLongestWait);
  } catch (const PilotError&) {
  }
  Note(QString("wait %1 s for the turn").arg(Clock::RealTime() - from, 0, 'f', 1));
  // A panel or a question that stays over the table: Back closes it, or else the answer that
  // stays in the match.
  if (covered_since < 0) return;
  for (const char* name : {"RejectButton", "SingleButton"}) {
    if (BackManager::CanBackLocker() > 0 && pilot_->WhyNotTappable(name).isEmpty()) {
      Note(QString("tap %1, to uncover the table").arg(name));
      return pilot_->Tap(name);
    }
  }
  Note("back, to uncover the table");
  pilot_->Back();
}

// The end screen: its advert, the messages that say why none paid, Back, and the way out, which
// ends the stint.
void Monkey::LeaveEndScreen() {
  if (pilot_->Sees("Advert")) return OnAdvert();
  const double pick = random_.Value();
  const auto tappable = [this](const char* name) { return pilot_->WhyNotTappable(name).isEmpty(); };
  if (pick < 0.6 && tappable("WatchAdButton")) {
    Note("tap WatchAdButton");
    return pilot_->Tap("WatchAdButton");
  }
  if (pick < 0.65 && tappable("SingleButton")) {
    Note("tap SingleButton");
    return pilot_->Tap("SingleButton");
  }
  if (pick < 0.75 && tappable("ContinueButton")) {
    Note("tap ContinueButton");
    stint_left_ = std::min(stint_left_, kStepsAway);
    to_the_end_ = false;
    return pilot_->Tap("ContinueButton");
  }
  if (pick < 0.85) {
    Note("back");
    return pilot_->Back();
  }
  if (pick < 0.92) return TapSomething();
  const double seconds = random_.Range(0.5, 3.0);
  Note(QString("advance %1").arg(seconds, 0, 'f', 1));
  pilot_->Advance(seconds);
}

// Skipped, pressed Back on, or watched to its end and closed.
void Monkey::OnAdvert() {
  const double pick = random_.Value();
  if (pilot_->WhyNotTappable("AdFinish").isEmpty()) {
    Note(pick < 0.8 ? "tap AdFinish" : "back");
    return pick < 0.8 ? pilot_->Tap("AdFinish") : pilot_->Back();
  }
  if (pick < 0.3 && pilot_->WhyNotTappable("AdSkip").isEmpty()) {
    Note("tap AdSkip");
    return pilot_->Tap("AdSkip");
  }
  if (pick < 0.4) {
    Note("back");
    return pilot_->Back();
  }
  const double seconds = random_.Range(1.0, 4.0);
  Note(QString("watch %1").arg(seconds, 0, 'f', 1));
  pilot_->Advance(seconds);
}

// For the match about to start: mostly adverts that play, else none to be had, one that fails or
// throws as it is shown, or one that pays its reward only some time after it has closed.
void Monkey::ScriptAdverts() {
  const double pick = random_.Value();
  ad_script_ = {.fills = pick >= 0.15, .asksConsent = false};
  if (pick < 0.15) {
    adverts_ = "no fill";
  } else if (pick < 0.3) {
    adverts_ = "failing";
    ad_script_.showing = AdScript::Showing::Fails;
  } else if (pick < 0.4) {
    adverts_ = "throwing";
    ad_script_.showing = AdScript::Showing::Throws;
  } else if (pick < 0.55) {
    ad_script_.lateRewardSeconds = random_.Range(0.1, 3.0);
    adverts_ = QString("a reward %1 s late").arg(*ad_script_.lateRewardSeconds, 0, 'f', 1);
  } else {
    adverts_ = "working";
  }
  DesktopAds::script = ad_script_;
}

// Between frames, so that nothing shown and gone within a step is missed, nor a moment without
// a veil within a step that waits long.
void Monkey::WatchScreens() {
  const OverScenesElement* overlay = OverScenesElement::Instance();
  if (!GenericPopUp::IsLoading() && !(overlay && overlay->shown()) &&
      BackManager::CanBackLocker() == 0) {
    veil_since_ = -1;
  } else if (veil_since_ < 0) {
    veil_since_ = Clock::RealTime();
  }
  const DesktopAds* ads = DesktopAds::Instance();
  const bool advert = ads && ads->page() == DesktopAds::Page::Advert;
  if (advert && !on_advert_) ++(ads->rewarded() ? tally_.rewarded : tally_.interstitials);
  on_advert_ = advert;
  const InGameUIManager* match =
      Scenes::Current() == SceneId::Match ? InGameUIManager::Instance() : nullptr;
  const GameEndUI* end = match ? &match->endScreen() : nullptr;
  const bool ended = end && end->shown();
  if (ended && !on_end_screen_) {
    ++tally_.ends;
    if (end->offersAd()) ++tally_.offers;
  }
  on_end_screen_ = ended;
  const bool open = end && end->box() == GameEndUI::Box::Open;
  if (open && !box_open_) ++tally_.paid;
  box_open_ = open;
}

QString Monkey::Tally() const {
  return QString(
             "%1 matches entered, %2 finished; %3 cards played, %4 pawns tapped, %5 options chosen "
             "(%6 splits of a Seven), %7 cards picked from the next seat, %8 swaps; "
             "%9 end screens, %10 offering an advert; %11 rewarded adverts shown, %12 paid; "
             "%13 interstitials")
      .arg(tally_.entered)
      .arg(tally_.finished)
      .arg(tally_.cards)
      .arg(tally_.pawns)
      .arg(tally_.options)
      .arg(tally_.splits)
      .arg(tally_.picks)
      .arg(tally_.swaps)
      .arg(tally_.ends)
      .arg(tally_.offers)
      .arg(tally_.rewarded)
      .arg(tally_.paid)
      .arg(tally_.interstitials);
}

void Monkey::CutConnection() {
  const QString uid = PelmoraPlayer::GetUserId();
  if (uid.isEmpty()) return;
  Note("cut the connection");
  server_.Admin({"drop", uid.toStdString()});
}

void Monkey::Settle() {
  pilot_->Advance(1);
  for (double waited = 0; waited < 30; waited += 0.5) {
    if (Device::Get().IsQuitting()) return;
    if (!GenericPopUp::IsLoading() && !OverScenesElement::Instance()->shown()) return;
    pilot_->Advance(0.5);
  }
}

void Monkey::CheckWarnings() {
  if (const QStringList warnings = QmlWarnings::Take(); !warnings.isEmpty()) {
    Fail("a view warned: " + warnings.join("\n  "));
  }
}

void Monkey::CheckVeil() {
  if (veil_since_ >= 0 && Clock::RealTime() - veil_since_ > kLongestVeil) {
    Fail(QString("the veil or the back lock has stood for %1 s (loading %2, overlay %3, lock %4)")
             .arg(kLongestVeil)
             .arg(GenericPopUp::IsLoading())
             .arg(OverScenesElement::Instance()->shown())
             .arg(BackManager::CanBackLocker()));
  }
}

// Signing out or deleting the account ends the app, as the quit button would, a moment later.
void Monkey::RelaunchIfEnded() {
  if (!Device::Get().IsQuitting()) return;
  Note("the app has ended; launch it again");
  Launch();
}

void Monkey::GoHome() {
  Note("- on the way home");
  Settle();
  // A question that Back itself asked, such as whether to leave a room, is answered yes: that is
  // the way home, where its No would only ask again at the next Back.
  bool back_asked = false;
  for (int press = 0; press < kMostPressesHome; ++press) {
    RelaunchIfEnded();
    if (AtHome()) return Note(QString("- home after %1 presses").arg(press));
    const QString before = Fingerprint();
    if (Scenes::Current() == SceneId::Match && LeadOn(kLeaveMatch)) continue;
    if (std::exchange(back_asked, false) && LeadOn({"RedAcceptButton", "AcceptButton"})) continue;
    Note("back");
    pilot_->Back();
    Settle();
    CheckWarnings();
    const bool changed = Fingerprint() != before;
    const QStringList tappable = Tappable();
    back_asked = changed && tappable.contains("RejectButton") &&
                 (tappable.contains("RedAcceptButton") || tappable.contains("AcceptButton"));
    if (changed || LeadOn(kClose) || AwaitChange(before)) continue;
    Fail(QString("stuck for %1 s: Back changes nothing, and no button leads on").arg(kPatience));
  }
  Fail(QString("not home after %1 presses of Back or a close button").arg(kMostPressesHome));
}

// Some waits have no way out, such as the search for players, but end by themselves.
bool Monkey::AwaitChange(const QString& before) {
  for (double waited = 0; waited < kPatience; waited += 1) {
    pilot_->Advance(1);
    if (Device::Get().IsQuitting() || Fingerprint() != before) return true;
  }
  return false;
}

bool Monkey::LeadOn(const QStringList& names) {
  const QStringList tappable = Tappable();
  // A new account has no way back: it goes on with a name, once the terms are accepted.
  if (tappable.contains("NameInputField") && tappable.contains("NextButton")) {
    Note("name the account");
    pilot_->Tap("NameInputField");
    pilot_->Key(Qt::CTRL | Qt::Key_A);
    pilot_->Type("Sami");
    pilot_->Tap("NextButton");
    Settle();
    if (pilot_->WhyNotTappable("AcceptButton").isEmpty()) {
      Note("accept the terms");
      pilot_->Tap("AcceptButton");
      Settle();
    }
    CheckWarnings();
    return true;
  }
  for (const QString& name : names) {
    if (!tappable.contains(name)) continue;
    Note("tap " + name);
    pilot_->Tap(name);
    Settle();
    CheckWarnings();
    return true;
  }
  return false;
}

bool Monkey::AtHome() {
  const auto calm = [] {
    return !GenericPopUp::IsLoading() && !OverScenesElement::Instance()->shown() &&
           BackManager::HandlerCount() == 0 && BackManager::CanBackLocker() == 0;
  };
  if (!calm()) return false;
  if (Scenes::Current() == SceneId::SignIn) return pilot_->Sees("MainLoginScreen");
  if (Scenes::Current() != SceneId::Main || !NavBar::Instance() ||
      NavBar::Instance()->CurrentIndex() != NavBar::Home) {
    return false;
  }
  // Home with nothing open is only home if the side menu can be reached, once the entrance of a
  // new profile's menu is over; the first match's guidance alone keeps it in the dark.
  if (NavBar::Instance()->dimmed()) return true;
  QString menu = pilot_->WhyNotTappable("MenuButton");
  for (double waited = 0; !menu.isEmpty() && waited < kPatience; waited += 1) {
    pilot_->Advance(1);
    // A start-up popup that opens meanwhile is for the next step to close.
    if (!calm()) return false;
    menu = pilot_->WhyNotTappable("MenuButton");
  }
  if (!menu.isEmpty()) {
    Fail(QString("at home, but for %1 s the menu button cannot be tapped: ").arg(kPatience) + menu);
  }
  return true;
}

QString Monkey::Fingerprint() {
  QStringList seen{QString::number(int(Scenes::Current())),
                   QString::number(BackManager::HandlerCount()),
                   QString::number(BackManager::CanBackLocker())};
  for (const QQuickItem* item : items::Named(*pilot_->app().stage().canvas())) {
    seen << item->objectName() + (item->isEnabled() ? "" : "-");
  }
  return seen.join(' ');
}

// Each name once, as a tap on it would reach it now. The button that would end the app is left
// alone: the monkey stays inside it.
QStringList Monkey::Tappable() {
  const QList<QQuickItem*> named = items::Named(*pilot_->app().stage().canvas());
  const bool asks_to_quit = std::ranges::any_of(named, [](const QQuickItem* item) {
    return items::Text(*item) == Translation::Get("Quit-Pop-Up");
  });
  QStringList names;
  for (const QQuickItem* item : named) {
    const QString name = item->objectName();
    if (names.contains(name) || (asks_to_quit && name == "AcceptButton")) continue;
    if (pilot_->WhyNotTappable(name).isEmpty()) names << name;
  }
  return names;
}

void Monkey::Note(const QString& action) {
  recent_ << QString("%1: %2").arg(step_).arg(action);
  if (settings_.verbose) std::fprintf(stderr, "%s\n", qPrintable(recent_.back()));
  while (recent_.size() > kRecentActions) recent_.removeFirst();
}

void Monkey::Fail(const QString& reason) {
  try {
    pilot_->Shot(DataFolder::Path("failure.png"));
  } catch (const PilotError&) {
  }
  const std::string rooms = server_.Admin({"rooms"});
  throw std::runtime_error(reason.toStdString() + "\nthe server's rooms: " + rooms.substr(0, 1500));
}
