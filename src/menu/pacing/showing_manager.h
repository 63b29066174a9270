#pragma once

#include <QStringList>

#include "engine/component.h"
#include "engine/instance.h"
#include "engine/view_state.h"

// Popup ids with their sub-ids, both in the order in which they were recorded.
class ShowingPopupsData {
 public:
  // Empty for text of any other form.
  static ShowingPopupsData Parse(const QString& text);
  QString Text() const;

  void Record(const QString& popupId, const QString& subId);
  bool Allows(const QString& popupId, const QString& subId) const;

 private:
  using Entry = std::pair<QString, QStringList>;
  std::vector<Entry> Data;
};

using ShowingPopupsDataPerSession = ShowingPopupsData;

// Remembers which popups the player has seen in this run, and which are never to show again. A
// sub-id narrows an entry to one instance of the content, such as one season.
class ShowingManager : public Component, public InstancerPersistant<ShowingManager> {
  Q_OBJECT

 public:
  bool CanShow(const QString& popupId, const QString& subId = {}) const {
    return PopupsData.Allows(popupId, subId);
  }
  bool CanShowPerSession(const QString& popupId, const QString& subId = {}) const {
    return PopupsDataPerSession.Allows(popupId, subId);
  }
  bool CanShowPopup(const QString& popupId, const QString& subId = {}) const {
    return CanShow(popupId, subId) && CanShowPerSession(popupId, subId);
  }

  void UpdatePopupsDataPerSession(const QString& popupId, const QString& subId = {});
  // Records the pending entry for good.
  void UpdatePopupsData();
  void ClearPending();

  // The pending entry. Every modal popup writes its id here as it opens.
  QString ActivePopupId;
  QString PopupsSubId;

 private:
  void OnCreate() override;
  void GetPopupsData();
  void SavePopupsData() const;

  ShowingPopupsData PopupsData;
  ShowingPopupsDataPerSession PopupsDataPerSession;
};

// The "don't show again" box of a popup, which switches it off on closing: that is when it decides.
class DontShowAgainToggle : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A popup adds it")
  VIEW_INPUT(bool, checked)

  void OnDisable() override;
};
