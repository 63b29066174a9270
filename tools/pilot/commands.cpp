/*
 * Keeps the table of commands, runs one line of input against it, and defines the general commands
 * for looking, tapping, typing, waiting and moving the clock. Each PilotCommand object enters its
 * handler while static objects are initialised, so the table is filled before main reads its first
 * line. Run then finds the handler by the first word, passes on the rest, and turns the Json or
 * the PilotError that comes back into one line of answer.
 */
#include "tools/pilot/commands.h"

#include <QKeySequence>

#include "engine/device.h"
#include "framework/text/language.h"
#include "tools/pilot/signed_in.h"

namespace {

// A static inside a function is built on first use, so commands in other files can register in
// whatever order their static objects are initialised.
std::map<QString, PilotCommand::Handler>& Handlers() {
  static std::map<QString, PilotCommand::Handler> handlers;
  return handlers;
}

// Runs of spaces count as one: "press  Shop   5" still gives two words. A name that itself holds a
// space cannot be passed this way.
QStringList Words(const QString& arguments, int least, int most, const QString& usage) {
  const QStringList words = arguments.split(' ', Qt::SkipEmptyParts);
  if (words.size() < least || words.size() > most) throw PilotError("usage: " + usage);
  return words;
}

double Number(const QString& word) {
  bool ok = false;
  const double number = word.toDouble(&ok);
  if (!ok || !std::isfinite(number)) throw PilotError(word + " is not a number");
  return number;
}

double Patience(const QStringList& words) {
  return words.size() > 1 ? Number(words[1]) : Pilot::kDefaultWait;
}

const PilotCommand see("see", [](Pilot& pilot, const QString&) { return pilot.See(); });

// The whole rest of the line is the file name, so a path may hold spaces.
const PilotCommand shot("shot", [](Pilot& pilot, const QString& file) {
  pilot.Shot(file);
  return Json();
});

const PilotCommand tap("tap", [](Pilot& pilot, const QString& arguments) {
  const QStringList words = Words(arguments, 1, 2, "tap NAME, or tap X Y");
  // One word is a name, which is scrolled to and checked before the tap; two are a point in canvas
  // units, pressed without any such check.
  words.size() == 1 ? pilot.Tap(words[0]) : pilot.Tap(QPointF(Number(words[0]), Number(words[1])));
  return Json();
});

const PilotCommand press("press", [](Pilot& pilot, const QString& arguments) {
  const QStringList words = Words(arguments, 1, 2, "press NAME [SECONDS]");
  // When the patience runs out, the tap is still tried, so the error tells why the item cannot be
  // tapped and not just that time ran out.
  pilot.WaitAndTap(words[0], Patience(words));
  return Json();
});

const PilotCommand drag("drag", [](Pilot& pilot, const QString& arguments) {
  const QStringList words = Words(arguments, 3, 4, "drag NAME DX DY [SECONDS]");
  pilot.Drag(words[0], {Number(words[1]), Number(words[2])},
             words.size() == 4 ? Number(words[3]) : Pilot::kDragSeconds);
  return Json();
});

const PilotCommand type("type", [](Pilot& pilot, const QString& text) {
  pilot.Type(text);
  return Json();
});

// "key Backspace" or "key Ctrl+A", as a keyboard would send it to the focused item.
const PilotCommand key("key", [](Pilot& pilot, const QString& name) {
  const QKeySequence sequence = QKeySequence::fromString(name.trimmed());
  // An empty name parses to no chord and "Ctrl+K, Ctrl+C" to two, while Key sends exactly one.
  if (sequence.count() != 1) throw PilotError("usage: key NAME");
  pilot.Key(sequence[0]);
  return Json();
});

const PilotCommand back("back", [](Pilot& pilot, const QString&) {
  pilot.Back();
  return Json();
});

const PilotCommand wait_for("wait", [](Pilot& pilot, const QString& arguments) {
  const QStringList words = Words(arguments, 1, 2, "wait NAME [SECONDS]");
  pilot.Wait(words[0], Patience(words));
  return Json();
});

const PilotCommand gone("gone", [](Pilot& pilot, const QString& arguments) {
  const QStringList words = Words(arguments, 1, 2, "gone NAME [SECONDS]");
  // Succeeds at once for a name that was never visible.
  pilot.Gone(words[0], Patience(words));
  return Json();
});

// The running season's start-up news and offer count as shown in this run, for a player whose
// journey is about something else.
const PilotCommand season_told("season-told", [](Pilot&, const QString&) {
  PassBySeasonPopups();
  return Json();
});

// The daily box counts as offered in this run, for the same players.
const PilotCommand daily_box_told("daily-box-told", [](Pilot&, const QString&) {
  PassByDailyBox();
  return Json();
});

const PilotCommand advance("advance", [](Pilot& pilot, const QString& arguments) {
  pilot.Advance(Number(Words(arguments, 1, 1, "advance SECONDS")[0]));
  return Json();
});

// Handler is a plain function pointer and can carry no captured value, so the state is a template
// argument.
template <bool paused>
Json SetPaused(Pilot& pilot, const QString&) {
  Device::Get().SetPaused(paused);
  pilot.Advance(Clock::kFrame);
  return Json();
}
const PilotCommand background("background", SetPaused<true>);
const PilotCommand foreground("foreground", SetPaused<false>);

// The game's language, as the settings choose it.
const PilotCommand language("language", [](Pilot& pilot, const QString& name) {
  if (name != "en" && name != "ar") throw PilotError("usage: language en|ar");
  Language::Set(name == "ar" ? Language::Arabic : Language::English);
  pilot.Advance(Clock::kFrame);
  return Json();
});

const PilotCommand quit("quit", [](Pilot&, const QString&) {
  Device::Get().Quit();
  return Json();
});

}  // namespace

// A second command of the same name would replace the first, so names must be unique across the
// folder.
PilotCommand::PilotCommand(const char* name, Handler handler) { Handlers()[name] = handler; }

QString PilotCommand::Run(Pilot& pilot, const QString& line) {
  const QString name = line.section(' ', 0, 0);
  const auto found = Handlers().find(name);
  if (found == Handlers().end()) return "error unknown command '" + name + "'";
  try {
    const Json answer = found->second(pilot, line.section(' ', 1));
    return answer.is_null() ? "ok" : "ok " + JsonText(answer);
  } catch (const PilotError& error) {
    // The reader expects one line for each command, so line breaks inside a reason are folded into
    // spaces.
    return "error " + QString(error.what()).simplified();
  }
}
