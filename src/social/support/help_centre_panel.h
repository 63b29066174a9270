#pragma once

#include "framework/library/object_pooler.h"
#include "framework/panels/level_three_panel.h"
#include "social/support/support_entry.h"

// The help centre: the articles that the server serves, in the language of the interface. One
// opens in place; from there, or from the list, the player may write to the support team.
class HelpCentrePanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(PoolRows, articles)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)
  // The open article; empty while the list shows.
  VIEW_STATE(QString, articleTitle)
  VIEW_STATE(QString, articleBody)

 public:
  static constexpr int kPrepared = 6;

  HelpCentrePanel();

  void Show();
  // What the articles node holds: {id: {Title: {en, ar}, Body: {en, ar}}}. Unreadable entries are
  // left out; false when the whole text is unreadable.
  bool ShowArticles(const QString& text);
  void OpenArticle(const QString& title, const QString& body);

  Q_INVOKABLE void Retry() { FetchArticles(); }
  Q_INVOKABLE void CloseArticle();
  Q_INVOKABLE void ContactUs();

 private:
  void OnStart() override;
  void FetchArticles();

  ObjectPooler<SupportEntry>* pool_;
  int fetch_ = 0;
};
