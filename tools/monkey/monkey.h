#pragma once

#include <QObject>
#include <atomic>

#include "engine/random.h"
#include "kits/ads/desktop_ads.h"
#include "server/server.h"
#include "tools/pilot/pilot.h"

class Player;

// A player who taps whatever can be tapped, presses Back, drags cards and lets time pass, all at
// random from a seed, while the local server fails a share of the calls and of the database writes,
// holds back a room's replies and cuts the connection now and then. Every so often Back and the
// close buttons must lead home again. After a share of those walks home it goes into a match and
// plays its turns there for a while, now and then through to the end screen.
class Monkey {
 public:
  struct Settings {
    int steps = 300;
    quint64 seed = 1;
    int failing_percent = 20;  // Of the cloud function calls.
    int home_every = 50;       // Steps between two checks of the way home.
    int match_percent = 40;    // Of the walks home, those that lead into a match.
    int end_percent = 40;      // Of the matches, those that it plays through to the end screen.
    int ends = 0;              // End screens that it must have reached by the last step.
    bool verbose = false;      // Prints each action.
  };

  // `folder` holds the app's data and the server's, in a folder of its own.
  Monkey(const Settings& settings, const QString& folder);
  ~Monkey();

  // Throws std::runtime_error on a crash-free fault: a view's warning, or no way home.
  void Run();

  // The steps taken so far, and the last few actions, for the report of a fault.
  int Step() const { return step_; }
  QString Recent() const { return recent_.join('\n'); }
  // What it did in matches, in a line.
  QString Tally() const;

 private:
  void Launch();
  void Act();
  void TapSomething();
  void DragCard();
  void CutConnection();
  void EnterMatch();
  bool SignIn();
  void ActInMatch();
  void PlayTurn();
  void PickOption(Player& seat);
  void TapInMatch();
  void AwaitTurn();
  void LeaveEndScreen();
  void OnAdvert();
  void ScriptAdverts();
  void WatchScreens();
  bool InStint() const { return stint_left_ > 0; }
  void Settle();
  void CheckWarnings();
  void CheckVeil();
  void RelaunchIfEnded();
  void GoHome();
  bool AwaitChange(const QString& before);
  bool LeadOn(const QStringList& names);
  bool AtHome();
  QString Fingerprint();
  QStringList Tappable();
  [[noreturn]] void Fail(const QString& reason);
  void Note(const QString& action);

  void KeepServerInStep();

  Settings settings_;
  Random random_;
  std::atomic<qint64> date_;  // The server's, which follows the app's clock.
  double last_tick_ = 0;
  server::Server server_;
  Options options_;
  std::optional<Pilot> pilot_;
  int step_ = 0;
  double veil_since_ = -1;
  QStringList recent_;

  int stint_left_ = 0;       // Steps that it stays in or on the way into a match.
  bool to_the_end_ = false;  // Plays this match through to its end screen.
  int away_from_match_ = 0;  // Steps of the stint spent outside a match.
  AdScript ad_script_{.fills = false, .asksConsent = false};
  QString adverts_ = "none";  // How the advert network behaves in this match, by name.
  bool on_end_screen_ = false;
  bool on_advert_ = false;
  bool box_open_ = false;
  struct {
    int entered = 0, finished = 0, cards = 0, pawns = 0, options = 0, splits = 0, picks = 0,
        swaps = 0, ends = 0, offers = 0, rewarded = 0, interstitials = 0, paid = 0;
  } tally_;
  QObject listener_;
};
