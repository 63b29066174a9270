#pragma once

#include <QObject>

// Queues the announcement of a maintenance, if one is due for this version.
void CheckScheduledMaintenance(QObject* owner);
