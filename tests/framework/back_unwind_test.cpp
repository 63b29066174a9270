#include <gtest/gtest.h>

#include "framework/panels/back_manager.h"
#include "tests/support/engine_test.h"

namespace {

class MiniProfileBackUnwind : public EngineTest {};

// Going into a room leaves every screen behind: all must close, even one that holds the lock.
TEST_F(MiniProfileBackUnwind, EveryHandlerRunsNewestFirstWhateverTheLock) {
  QObject owner;
  QStringList ran;
  for (const char* name : {"menu", "popup", "picture"}) {
    BackManager::RegisterBack({&owner, [&ran, name] { ran << name; }});
  }
  const Hold sliding = BackManager::Lock("test");
  BackManager::ConsumeBack();
  EXPECT_TRUE(ran.isEmpty()) << "consuming runs nothing";
  EXPECT_EQ(BackManager::HandlerCount(), 2);

  BackManager::RegisterBack({&owner, [&ran] {
                               ran << "picture";
                               // A handler that opens something while it closes leaves it.
                               BackManager::RegisterBack({AppOwner(), [] {}});
                             }});
  BackManager::UnwindAll();
  EXPECT_EQ(ran, (QStringList{"picture", "popup", "menu"}));
  EXPECT_EQ(BackManager::HandlerCount(), 1);
  EXPECT_EQ(BackManager::CanBackLocker(), 1);
}

}  // namespace
