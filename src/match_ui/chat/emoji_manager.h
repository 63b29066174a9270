#pragma once

#include "match_ui/animation/in_game_animated_panel.h"

// An emoji that drops onto a seat's shaded portrait, rests there and falls away.
class SeatEmoji : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(QString, picture)
  VIEW_STATE(double, y)
  VIEW_STATE(double, alpha)
  VIEW_STATE(double, shade)

 public:
  void Drop(const QString& picture);

 private:
  Routine Fall();
};

// Sends and shows emoji. One is known to all by its category and its place in it.
class EmojiManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // By screen seat.
  VIEW_STATE(QVariantList, seats)

 public:
  EmojiManager();

  // The picture's name; empty for an emoji that does not exist.
  static QString GetEmojiFromCategory(int category, int index);
  // Sends the local player's emoji.
  void GetOwner(int category, int index);
  void SendEmoji(int category, int index, int indexOfSender);

 private:
  void OnCreate() override;
};

// The emoji, by category, to choose from.
class EmojisPanel : public InGameAnimatedPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(int, category)
  VIEW_STATE(QStringList, pictures)

 public:
  enum EmojisCategories { People, Nature, Food, Activity, Travel, Objects, Symbols };

  explicit EmojisPanel(EmojiManager* manager) : manager_(manager) {}

  Q_INVOKABLE void SwitchCategory(int category);
  Q_INVOKABLE void Pick(int index);

 private:
  void OnCreate() override { SwitchCategory(People); }

  EmojiManager* manager_;
};
