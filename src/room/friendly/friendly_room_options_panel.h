#pragma once

#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

// A friendly room: first its creation (public, or private with a PIN, and voice or not), then,
// once the room is joined, the waiting room, where the players take seats, dress, and the master
// picks the board and starts.
class FriendlyRoomOptionsPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  VIEW_PART(InputField, PIN)
  VIEW_STATE(bool, inRoom)
  VIEW_STATE(bool, isPrivate)
  VIEW_STATE(bool, voice)
  VIEW_STATE(QString, roomId)
  // The room's PIN, for those who came in with it: the player's own, never the room's word.
  VIEW_STATE(QString, password)
  VIEW_STATE(bool, roomVoice)
  VIEW_STATE(QString, boardImage)
  VIEW_STATE(bool, isMaster)
  VIEW_STATE(bool, mayStart)
  VIEW_STATE(bool, starting)
  // Each is {state: "you", "player" or "free", name, avatarUrl, userId, crowned, mayTake}.
  VIEW_STATE(QVariantList, seats)
  // While a seat request waits for its answer.
  VIEW_STATE(bool, seatAsked)
  // The open picker: "", "board", "character", "marble" or "cardback", and its tiles
  // {id, image, tint, selected}.
  VIEW_STATE(QString, picker)
  VIEW_STATE(QVariantList, pickerItems)
  // The four picker buttons, each {kind, name, image, tint}.
  VIEW_STATE(QVariantList, selection)

 public:
  FriendlyRoomOptionsPanel();

  void Show();
  void Hide();
  Q_INVOKABLE void BackButtonCallback();
  // Tells one who came in to find every seat taken that the room is full, and lets them watch
  // from the waiting room or leave it.
  void OfferToWatch();
  void UpdatePageVisibility();
  Q_INVOKABLE void PrivacyOptionToggle(bool makePrivate);
  Q_INVOKABLE void SetVoice(bool on);
  Q_INVOKABLE void Next();
  void CreateRoom();
  // Six digits, with leading zeros, that no listed room has.
  static QString GenerateUniqueRandomRoomName();

  void UpdateSelection();
  void UpdateSeats();
  Q_INVOKABLE void RequestSeat(int seat);
  Q_INVOKABLE void ProceedButtonCallback();
  Q_INVOKABLE void OpenPicker(const QString& kind);
  Q_INVOKABLE void Pick(const QString& id);
  Q_INVOKABLE void ClosePicker();
  Q_INVOKABLE void InviteFriends();

 private:
  void OnCreate() override;
  void Leave();
  bool shown_ = false;
};
