/*
 * Keeps two lists of shown popups: one loaded from and saved to the stored settings, and one that
 * lives in memory for this run. OnCreate loads the stored list and fills the MenuLinks hooks,
 * through which a popup can be asked about or noted. An opening popup leaves its id as the pending
 * entry; when a popup's toggle is disabled, that entry is either recorded for good or dropped.
 */
#include "menu/pacing/showing_manager.h"

#include "base/menu_links.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/panel_events.h"

namespace {

constexpr auto kStoredKey = "PopupsData";

bool IsNamed(const QString& popupId) {
  if (popupId.isEmpty()) VlDebugLogger::General().LogError("ActivePopupId is null");
  return !popupId.isEmpty();
}

}  // namespace

// One value that isn't a list of strings discards the whole record, not just its own entry.
ShowingPopupsData ShowingPopupsData::Parse(const QString& text) {
  const auto json = ParseJson(text);
  if (!json || !json->contains("Data") || !json->at("Data").is_object()) return {};
  ShowingPopupsData record;
  for (const auto& [popupId, stored] : json->at("Data").items()) {
    const auto subIds = FromJson<QStringList>(stored);
    if (!subIds) return {};
    record.Data.emplace_back(QString::fromStdString(popupId), *subIds);
  }
  return record;
}

QString ShowingPopupsData::Text() const {
  Json entries = Json::object();
  for (const auto& [popupId, subIds] : Data) entries[popupId.toStdString()] = ToJson(subIds);
  return JsonText({{"Data", entries}});
}

void ShowingPopupsData::Record(const QString& popupId, const QString& subId) {
  auto entry = std::ranges::find(Data, popupId, &Entry::first);
  // insert returns the new element's position; the old iterator may dangle once the vector grows.
  if (entry == Data.end()) entry = Data.insert(entry, {popupId, {}});
  if (!subId.isEmpty()) entry->second << subId;
}

// An unknown id is allowed. A known one is allowed only for a sub-id not yet listed: after
// Record("Pass", "s1"), "s2" passes, while "s1" and an empty sub-id are refused.
bool ShowingPopupsData::Allows(const QString& popupId, const QString& subId) const {
  const auto entry = std::ranges::find(Data, popupId, &Entry::first);
  return entry == Data.end() || (!subId.isEmpty() && !entry->second.contains(subId));
}

void ShowingManager::OnCreate() {
  GetPopupsData();
  // Both hooks look the manager up at each call: without one, popups are allowed and notes are
  // dropped.
  MenuLinks::CanShowPopup = [](const QString& popupId, const QString& subId) {
    return !Instance() || Instance()->CanShowPopup(popupId, subId);
  };
  MenuLinks::NotePopupShown = [](const QString& popupId, const QString& subId) {
    if (Instance()) Instance()->UpdatePopupsDataPerSession(popupId, subId);
  };
  PanelEvents::PopupOpening.Subscribe(this, [this](const QString& id) { ActivePopupId = id; });
}

void ShowingManager::GetPopupsData() {
  PopupsData = ShowingPopupsData::Parse(StoredSettings::GetString(kStoredKey));
}

void ShowingManager::SavePopupsData() const {
  StoredSettings::SetString(kStoredKey, PopupsData.Text());
}

void ShowingManager::UpdatePopupsDataPerSession(const QString& popupId, const QString& subId) {
  if (IsNamed(popupId)) PopupsDataPerSession.Record(popupId, subId);
}

void ShowingManager::UpdatePopupsData() {
  if (!IsNamed(ActivePopupId)) return;
  PopupsData.Record(ActivePopupId, PopupsSubId);
  // Clearing keeps a later toggle from recording this popup again under its own name.
  ClearPending();
  SavePopupsData();
}

void ShowingManager::ClearPending() {
  ActivePopupId.clear();
  PopupsSubId.clear();
}

void DontShowAgainToggle::OnDisable() {
  ShowingManager* registry = ShowingManager::Instance();
  if (registry) checked() ? registry->UpdatePopupsData() : registry->ClearPending();
}
