#pragma once

#include <QColor>
#include <QStringList>

#include "engine/screen.h"
#include "framework/library/main_timer.h"
#include "framework/panels/level_three_panel.h"
#include "framework/panels/level_two_panel.h"
#include "minigames/mini_game_records.h"

class MiniGamePanelBase;

// The events section's button of one active mini-game: its time left, "Free" or its tickets, and
// a mark when there is something to do in it. A tap opens the mini-games section.
class MiniGameButtonElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The events section makes it")
  VIEW_PART(MainTimer, timer)
  VIEW_STATE(QString, miniGameId)
  VIEW_STATE(QString, ticketCountText)
  VIEW_STATE(QColor, ticketCountColor, QColor(Qt::white))
  VIEW_STATE(bool, indicator)
  // A web game's pictures, by web address.
  VIEW_STATE(QString, miniGameImageUrl)
  VIEW_STATE(QString, ticketsImageUrl)
  VIEW_STATE(bool, webGame)

 public:
  MiniGameButtonElement() : timer_(Add<MainTimer>()) {}
  void Set(const QString& miniGameId);
  void RefreshDetails();
  void LoadButtonImages();
  Q_INVOKABLE void Tap();
  void ShowMiniGamesPanel();
};

// The section that holds one mini-game's panel, made from the game's template by its type.
class MiniGamesPanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(Screen*, currentPanel)
  VIEW_STATE(bool, errorShown)
  VIEW_STATE(QString, miniGameId)

 public:
  void Show(const QString& miniGameId, VoidCallback backCallback = {});
  MiniGamePanelBase* CurrentPanel() const;

  // The template of a game's panel, or of its info popup: empty when the type has none.
  static QString PanelTemplate(const QString& miniGameId, Pelmora::MiniGames::MiniGameType type);
  static QString PopupTemplate(const QString& miniGameId, Pelmora::MiniGames::MiniGameType type);
  static QString ButtonTemplate(const QString& miniGameId, Pelmora::MiniGames::MiniGameType type);

 private:
  bool MakePanel(const QString& miniGameId);
  void Close(VoidCallback backCallback);
};

// One mini-game's info: its description and picture, its time left and the items its store
// sells. It says `onDismiss` when it has nothing to show.
class MiniGamePopupElement : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The start popup makes it")
  VIEW_PART(MainTimer, timer)
  VIEW_STATE(QString, miniGameId)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, webGame)
  VIEW_STATE(QString, imageUrl)
  VIEW_STATE(QString, descriptionText)
  VIEW_STATE(double, descriptionFontSize, 17)
  VIEW_STATE(QSizeF, size)
  VIEW_STATE(QRectF, descriptionRect)
  VIEW_STATE(QPointF, timerPosition)
  // Display-only tiles of the Items stores: {picture}.
  VIEW_STATE(QVariantList, items)

 public:
  MiniGamePopupElement() : Screen(Layer::Embedded), timer_(Add<MainTimer>()) {}
  void Set(const QString& miniGameId, const Pelmora::MiniGames::MiniGameDefinition* definition,
           VoidCallback onDismiss);
  void PopulateRewards(const Pelmora::MiniGames::BasicMiniGameConfig& config);
  void LoadPopup(const Pelmora::MiniGames::WebViewMiniGameConfig& config);
};

// Shortly after the menu starts, the info of each active mini-game in turn, once a run each; its
// play button leads to the events section.
class ThreePanelMiniGamesPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(Screen*, displayedMiniGame)

 public:
  ThreePanelMiniGamesPopup();

  void ShowAllMiniGames(VoidCallback onShown = {}, VoidCallback onHidden = {});
  void DisplayMiniGames(VoidCallback onShown, VoidCallback onHidden);
  void DisplayMiniGame(const QString& miniGameId, const QString& path, VoidCallback onDismiss);
  Q_INVOKABLE void Play();

  QStringList MiniGamesToDisplay;

 private:
  void HideAll(VoidCallback onHidden);
};
