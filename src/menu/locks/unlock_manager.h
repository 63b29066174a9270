#pragma once

#include "engine/component.h"
#include "engine/view_state.h"

// The level lock of one menu entry. Its overlay covers the entry, which itself stays as it is.
class UnlockData : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An unlock manager makes it")
  VIEW_STATE(bool, locked)
  // English, Arabic.
  VIEW_STATE(QStringList, texts)

 public:
  // Where the level comes from. Any other number stands for the entry's own.
  enum Kind { Own = 0, Store = 1, Leaderboard = 2, Exchange = 4 };

  UnlockData(QObject* parent, int kind, int ownLevel)
      : QObject(parent), UnlockTypeIndex(kind), unlockValue_(ownLevel) {}

  int UnlockValue();

  // The words before the level.
  QString EnglishText = "Level";
  QString ArabicText = "المستوى";

 private:
  int UnlockTypeIndex;
  int unlockValue_;
};

// Brings the level locks of a screen's entries up to date whenever that screen is switched on.
class UnlockManager : public Component {
  Q_OBJECT

 public:
  UnlockData* AddLock(int kind, int ownLevel = 0) {
    return Data.emplace_back(new UnlockData(this, kind, ownLevel));
  }

 private:
  void OnEnable() override;

  std::vector<UnlockData*> Data;
};
