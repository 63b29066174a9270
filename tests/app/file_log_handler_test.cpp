/*
 * Checks that log lines from several threads all reach the file, and that a new session moves the
 * earlier log aside.
 */
#include "app/file_log_handler.h"

#include <thread>

#include "engine/files.h"
#include "framework/library/vl_debug_logger.h"
#include "tests/support/engine_test.h"

namespace {

TEST(FileLogHandler, LosesNoLineOfAnyThreadAndKeepsTheRunBefore) {
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  {
    const FileLogHandler firstRun;
    // Declared after `firstRun`, so the threads are joined before the handler closes. All 4 * 200
    // = 800 lines are then due in the previous log.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([] {
        for (int line = 0; line < kLines; ++line) VlDebugLogger().LogError("سطر");
      });
    }
  }
  const FileLogHandler secondRun;
  const QString before = ReadFile(FileLogHandler::GetPrevLogFilePath()).value();
  EXPECT_EQ(before.count("] [Error] سطر\n"), kThreads * kLines);
  EXPECT_EQ(ReadFile(FileLogHandler::GetLogFilePath()).value(), "=== New Session ===\n");
}

}  // namespace
