// Precompiled for every target that uses Qt. Outside headers only, so that it never goes stale.
#include <QtCore/qobject.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cassert>
#include <cmath>
#include <coroutine>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// Instantiated here once rather than in every file that touches a record.
static_assert(sizeof(nlohmann::ordered_json) > 0);
