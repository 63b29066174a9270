/*
 * Queues a popup with the end and the remaining time of an active maintenance, and does nothing if
 * none is active.
 */
#include "menu/start_up/notices.h"

#include "base/catalogue/game_data.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/locks/features.h"

namespace {

constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 60 * kMinute;

// Rounds up and never says less than 1: 90 minutes read as 2 hours, 59 as 59 minutes, and a time
// already past as 1 minute.
QString TimeLeftText(qint64 milliseconds) {
  const bool hours = milliseconds >= kHour;
  const qint64 unit = hours ? kHour : kMinute;
  return Format(Translation::Get(hours ? "Maintenance-Hours" : "Maintenance-Minutes"),
                std::max<qint64>(1, (milliseconds + unit - 1) / unit));
}

}  // namespace

void CheckScheduledMaintenance(QObject* owner) {
  const ScheduledMaintenanceData maintenance = MenuCatalogue()->ScheduledMaintenance;
  if (!maintenance.IsActive()) return;
  // Built when queued, so the time left is that of this moment, however long the popup waits.
  const QString message =
      Format(Translation::Get("Maintenance-Notice-Message"), maintenance.EndDate.ToLocal(),
             TimeLeftText(maintenance.EndDate.value - Clock::UnixMs()));
  const auto show = [=](Hold turn) {
    GenericPopUp::Notice(Translation::Get("Maintenance-Notice-Title"), message)
        .HoldTurn(turn)
        .Show();
  };
  QueuingManager::Instance()->EnqueueHeld({owner, show});
}
