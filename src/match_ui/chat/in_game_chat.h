#pragma once

#include "engine/instance.h"
#include "engine/object_list.h"
#include "framework/widgets/input_field.h"
#include "match_ui/animation/in_game_animated_panel.h"

struct BubbleStats;
struct FontColorStats;

// One message, dressed in its sender's bubble and font colour.
class InGameChatElement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(bool, local)
  VIEW_STATE(QString, name)
  VIEW_STATE(QString, message)
  VIEW_STATE(QColor, nameColor)
  VIEW_STATE(QColor, messageColor)
  VIEW_STATE(QColor, backColor)
  VIEW_STATE(QColor, backColor2)
  VIEW_STATE(QColor, topColor)
  VIEW_STATE(QColor, borderColor)
  VIEW_STATE(bool, shiny)

 public:
  using QObject::QObject;

  void SetMessage(const QString& name, const QString& message, const BubbleStats& bubbleStats,
                  const FontColorStats& fontColorStats);
};

// All that was written in the room during this match, and a line to write in.
class InGameChatPanel : public InGameAnimatedPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(ObjectList, rows)
  VIEW_PART(InputField, input)
  VIEW_STATE(bool, unread)

 public:
  InGameChatPanel();

  Q_INVOKABLE void Send();
  // An unknown bubble or colour gives the plain one.
  void AddRow(bool local, const QString& name, const QString& text, int bubble, int fontColor);
};

// Carries the chat to the room and back. The sender too sees a message only when it is delivered.
class InGameChatManager : public Component, public Instancer<InGameChatManager> {
  Q_OBJECT

 public:
  explicit InGameChatManager(InGameChatPanel* panel) : chatPanel(panel) {}

  // The JSON in which the local player's text travels.
  static QString Compose(const QString& text);
  void Send(const QString& text);
  void Receive(const QString& message, const QString& sessionID);

 private:
  void OnCreate() override;

  InGameChatPanel* chatPanel;
};
