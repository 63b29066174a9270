#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include "engine/files.h"
#include "engine/main_queue.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "engine/view/qml_warnings.h"
#include "engine/view/stage.h"
#include "tests/support/engine_test.h"

namespace {

// Gives each test an empty data folder and the same random numbers, and fails it on a QML warning.
class Housekeeping : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ASSERT_TRUE(DataFolder::Open(data_.emplace().path()));
    Random::SeedAll(1);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    StoredSettings::Close();
    for (const QString& warning : QmlWarnings::Take()) ADD_FAILURE() << warning.toStdString();
  }

  std::optional<QTemporaryDir> data_;
};

// Steps the clock until the condition holds or `seconds` of it have gone by.
bool Step(const std::function<bool()>& condition, double seconds) {
  for (const double end = Clock::RealTime() + seconds; !condition(); Engine::Step()) {
    if (Clock::RealTime() + Clock::kFrame / 2 >= end) return false;
    InFlight::AwaitAll();
  }
  return true;
}

}  // namespace

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  return Step(condition, seconds) || InFlight::AwaitNews(condition);
}

void EngineTest::RunFor(double seconds) {
  std::ignore = Step([] { return false; }, seconds);
}

void EngineTest::AwaitStill(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(20'000);
  while (!condition() && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::usleep(200);
    Engine::Step(0);
  }
  if (!condition()) throw std::runtime_error("It never happened.");
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Offscreen and in software unless a run asks to draw as the game does.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  Stage::PrepareProcess();
  QmlWarnings::Watch();
  const QGuiApplication qt(argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Housekeeping);
  return RUN_ALL_TESTS();
}
