#pragma once

#include "framework/widgets/input_field.h"
#include "social/friend_list/friend_element.h"

// Finds another player by the nine digits of their player id, typed in any script's digits, and
// shows them with a button to ask them to be friends.
class FriendSearch : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The friends tab adds it")
  VIEW_PART(InputField, SearchInputField)
  VIEW_PART(FriendElement, ResultElement)
  VIEW_STATE(bool, ResultShown)
  VIEW_STATE(bool, NotFoundText)
  VIEW_STATE(bool, Loading)
  // The player's own id, to be given to friends.
  VIEW_STATE(QString, PlayerId)

 public:
  static constexpr int PlayerIdLength = 9;

  FriendSearch();

  // The decimal digits of `text`, as ASCII, at most nine of them.
  static QString ExtractPlayerId(const QString& text);

  void FindPlayer(const QString& text);
  // When the search tab is left: nothing of the last search stays.
  void Clear();

  Q_INVOKABLE void SearchButton() { FindPlayer(SearchInputField()->text()); }
  Q_INVOKABLE void SharePlayerId();

 private:
  void OnCreate() override;
  void OnTyped(const QString& typed);
  void OnFound(bool exists, const QString& rawJson);

  QString lastPlayerIdInput_;
  // A later search makes an earlier one's answer moot.
  int search_ = 0;
};
