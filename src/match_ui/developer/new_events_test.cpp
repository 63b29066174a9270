/*
 * Raises the given tally first and then logs it, so the first kill reads "kills: 1".
 */
#include "match_ui/developer/new_events_test.h"

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {
const VlDebugLogger DebugLogger("[NewEventsTest]:");
}

void NewEventsTest::Count(const QString& what, int& tally) {
  DebugLogger.LogError(Format("{0}: {1}", what, ++tally));
}
