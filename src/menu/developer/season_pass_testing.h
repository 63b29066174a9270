#pragma once

#include "backend/database_decoding.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

// A developer's panel for the season pass and the challenge: it runs the server's test of the
// missions, clears or edits the player's mission record, moves the season's day, and sets the
// challenge's points, each with the number typed in.
class SeasonPassTesting : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A developer tool adds it")
  VIEW_PART(InputField, numberInput)

 public:
  SeasonPassTesting();

  Q_INVOKABLE void TestMissionsStats();
  Q_INVOKABLE void ClearMissionsStats();
  Q_INVOKABLE void EditProgress();
  // The season as begun that many days ago.
  Q_INVOKABLE void MoveDays();
  Q_INVOKABLE void TestProgress();

 private:
  int Number() const;
  // Below the player's own node, which the server allows a player's own client neither to empty
  // nor to write the progress of.
  void WriteOwn(const QString& path, const DatabaseValue& value);
};
