/*
 * Keeps the registry of gallery entries and draws the wanted ones, each in a forked process per
 * language. Add fills the registry before main starts; Write then forks the children, and each
 * runs Draw and reports by printed lines and its exit status. ShootAtOnce and CannotDrawHere are
 * called from within an entry, so their effect stays in that child.
 */
#include "tools/gallery/gallery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "engine/random.h"
#include "engine/view/qml_warnings.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"

namespace {

constexpr int kMostAtOnce = 4;
// A drawing process's exit status for an entry that this machine cannot draw.
constexpr int kCannotDrawHere = 3;

// Thrown by CannotDrawHere and caught in Draw. It is no PilotError, so it does not count as a
// problem.
struct CannotDraw {
  QString why;
};
// The position is the number given to Language::Set, so 0 has to stay English and 1 Arabic.
const QStringList kLanguageCodes = {"en", "ar"};

double settle_seconds = 1;

// The map is made on first use, because entries are added by static initialisers of other files,
// whose order is not fixed.
std::map<QString, Gallery::Entry>& Entries() {
  static std::map<QString, Gallery::Entry> entries;
  return entries;
}

struct Job {
  QString FileName() const { return name + '.' + kLanguageCodes[language] + ".png"; }
  QString FailedFileName() const { return name + '.' + kLanguageCodes[language] + ".failed.png"; }

  QString name;
  int language;
};

// Runs in the child and returns the problems met, none meaning success; `cannot` is set only if
// the entry gave up through CannotDrawHere.
QStringList Draw(const Job& job, const QString& folder, Options options, int argc, char** argv,
                 std::optional<QString>& cannot) {
  // Declared first so that the folder is removed last, after the application is gone.
  const QTemporaryDir data;
  options.data_folder = data.path();
  options.OpenDataFolderOrExit();
  Random::SeedAll(1);
  Pilot::PrepareProcess(/*use_display=*/true);
  const QGuiApplication qt(argc, argv);
  QStringList problems;
  try {
    Language::Set(job.language);
    Pilot pilot(options);
    // The inner try handles errors while the pilot still lives and its screen can be grabbed; the
    // outer one covers making the pilot itself.
    try {
      Entries().at(job.name)(pilot);
      pilot.Advance(settle_seconds);
      pilot.Shot(folder + '/' + job.FileName());
    } catch (const CannotDraw& reason) {
      cannot = reason.why;
    } catch (const PilotError& error) {
      problems << error.what() << pilot.LastTap();
      // What the screen held when the entry gave up, to read a failure that a rerun may not show.
      pilot.app().stage().grabWindow().save(folder + '/' + job.FailedFileName(), "PNG");
      problems << "the screen as it was is in " + job.FailedFileName();
    }
  } catch (const PilotError& error) {
    problems << error.what();
  }
  // Checked even after the picture is saved, so a missing text or a QML warning fails a drawing
  // that has its file.
  for (const QString& key : Translation::TakeMissingKeys()) problems << "no text for " + key;
  return problems + QmlWarnings::Take();
}

}  // namespace

bool Gallery::Add(const QString& name, Entry entry) {
  if (!Entries().emplace(name, std::move(entry)).second) {
    qFatal("The gallery has two entries named %s", qPrintable(name));
  }
  return true;
}

QQuickItem* Gallery::ShowSheet(Pilot& pilot, const QString& name, const QVariantMap& properties) {
  Stage& stage = pilot.app().stage();
  QQmlComponent sheet(&stage.qml(), QUrl::fromLocalFile(GALLERY_SHEETS "/" + name + ".qml"));
  auto* item = qobject_cast<QQuickItem*>(sheet.createWithInitialProperties(properties));
  if (!item) throw PilotError(sheet.errorString());
  // The first parent owns the item, the second makes it appear on the canvas. The size is set once
  // and does not follow a later resize.
  item->setParent(stage.canvas());
  item->setParentItem(stage.canvas());
  item->setSize(stage.canvas()->size());
  return item;
}

void Gallery::ShootAtOnce() { settle_seconds = Clock::kFrame; }

void Gallery::CannotDrawHere(const QString& why) { throw CannotDraw{why}; }

int Gallery::Write(const QString& folder, const QString& only, const Options& options, int argc,
                   char** argv) {
  if (!QDir().mkpath(folder)) ExitWithError("Cannot write to '" + folder + "'.");
  std::map<pid_t, Job> running;
  int written = 0, failed = 0, undrawn = 0;
  // Blocks until any child ends, so at least one has to be running.
  const auto await_one = [&] {
    int status = 0;
    const Job job = running.extract(wait(&status)).mapped();
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrawHere) {
      ++undrawn;
      return;
    }
    ++(status == 0 ? written : failed);
    if (status == 0) return;
    // A drawing that ends without saying why ended by a signal or by an exit of its own.
    const QString how = WIFSIGNALED(status) ? QString("killed by signal %1").arg(WTERMSIG(status))
                                            : QString("exit status %1").arg(WEXITSTATUS(status));
    std::printf("FAILED %s (%s)\n", qPrintable(job.FileName()), qPrintable(how));
  };

  // The pattern may match anywhere in a name: "Exchange" also picks ExchangeOwned, "^Exchange$"
  // does not.
  const QRegularExpression wanted(only);
  for (const auto& [name, entry] : Entries()) {
    if (!wanted.match(name).hasMatch()) continue;
    for (int language = 0; language < kLanguageCodes.size(); ++language) {
      if (running.size() == kMostAtOnce) await_one();
      const Job job{name, language};
      // Otherwise the child would inherit unprinted text and print it a second time.
      std::fflush(stdout);
      if (const pid_t child = fork(); child > 0) {
        running.emplace(child, job);
      } else if (child == 0) {
        std::optional<QString> cannot;
        const QStringList problems = Draw(job, folder, options, argc, argv, cannot);
        for (const QString& problem : problems) {
          std::printf("%s: %s\n", qPrintable(job.FileName()), qPrintable(problem));
        }
        std::fflush(stdout);  // before the process's end, which might not reach its buffers
        // Problems outweigh the excuse: an entry with both counts as failed.
        if (problems.isEmpty() && cannot) {
          std::printf("%s: not drawn here: %s\n", qPrintable(job.FileName()), qPrintable(*cannot));
          return kCannotDrawHere;
        }
        // The child leaves the loop here, and its result becomes the exit status that await_one
        // reads.
        return problems.isEmpty() ? 0 : 1;
      } else {
        ExitWithError("Cannot start another process.");
      }
    }
  }
  while (!running.empty()) await_one();
  std::printf("%d pictures in %s, %d failed", written, qPrintable(folder), failed);
  if (undrawn > 0) std::printf(", %d not drawn on this machine", undrawn);
  std::printf("\n");
  // A pattern that matches nothing also gives 1, as does a run where every entry was left undrawn.
  return failed == 0 && written > 0 ? 0 : 1;
}
