#pragma once

#include "framework/panels/level_two_panel.h"
#include "framework/widgets/input_field.h"
#include "room/friendly/lobby_handler.h"

// The friendly rooms that others have opened, on a page for each set of rules: the player
// searches them by id, joins or watches one, quick-plays into any, or goes on to open one.
class FriendlyLobby : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  VIEW_PART(InputField, SearchInputField)
  // 0 Basic, 1 Complex.
  VIEW_STATE(int, CurrentRoomType)
  VIEW_STATE(QString, searchText)
  // Each is {roomId, shownId, creator, locked, taken, started, voice}: the waiting rooms first.
  VIEW_STATE(QVariantList, rooms)
  // Until the lobby room has answered, and after it failed.
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)

 public:
  static constexpr double RefreshPeriod = 10;

  FriendlyLobby();

  Q_INVOKABLE void SelectPage(int type);
  Q_INVOKABLE void Search(const QString& text);
  Q_INVOKABLE void UpdateRoomList();
  // Joins the lobby room again after it failed.
  Q_INVOKABLE void Retry();
  Q_INVOKABLE void CreateRoom();
  Q_INVOKABLE void QuickPlay();
  Q_INVOKABLE void JoinRoom(const QString& roomId);

  // "123456" as "123-456".
  static QString ShownId(const QString& roomId);
  // The rooms of the page, as the list shows them, from the listing as the handler holds it.
  static QVariantList RoomsOnPage(const std::vector<FriendlyAvailableRoom>& listing, bool complex,
                                  const QString& search);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine RefreshEvery(double period);
  void JoinWithPin(const FriendlyAvailableRoom& room);

  RoutineHandle _updateRoomList;
};
