#pragma once

#include "engine/object_list.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"

struct RemoteMessage;

// The news: a carousel of the banners that the operators have published. It opens by itself once
// for something new, and otherwise from the side menu.
class RemoteMessages : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, banners)
  VIEW_STATE(int, currentIndex)
  // In pages, from the first banner.
  VIEW_STATE(double, position)

 public:
  RemoteMessages();

  // Opens it in its turn of the popup queue.
  void Enqueue();
  // Takes the banners from the database instead of the remote configuration.
  void CheckNews();

  Q_INVOKABLE void SwitchNews(int nextIndex);
  Q_INVOKABLE void DragTo(double page);
  Q_INVOKABLE void Snap();

  // Whether there are banners to show, each time they are built.
  static inline Event<bool> HasNews;

 private:
  void OnStart() override;
  void CheckNewsRemoteConfig();
  void Build(const std::vector<RemoteMessage>& messages);

  Hold turn_;
  bool newMsg_ = false;
};
