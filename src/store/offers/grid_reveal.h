#pragma once

#include <QVector>

#include "engine/component.h"
#include "engine/object_list.h"

// How one cell of a revealed grid looks at this moment.
class RevealCell : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A grid reveal makes it")
  VIEW_STATE(double, alpha, 1.0)
  VIEW_STATE(double, scale, 1.0)

 public:
  using QObject::QObject;
};

// Sits on a grid of cells: aligns the grid by the width it has and the language, fits its column
// count to that width once, and reveals the cells in diagonal waves of fading and growing, the
// first cell first, each time the grid is shown or refilled.
class GridReveal : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  VIEW_PART(ObjectList, canvasGroups)
  VIEW_STATE(int, columns, 3)
  VIEW_STATE(double, cellWidth, 104)
  VIEW_STATE(double, cellHeight, 136)
  // Qt's alignment flags.
  VIEW_STATE(int, alignment, int(Qt::AlignLeft | Qt::AlignTop))

 public:
  struct Grid {
    double cellWidth = 104;
    double cellHeight = 136;
    double spacing = 8;
    double padding = 0;  // Left and right together.
    int columns = 3;
  };
  struct Step {
    int cell;
    double delay;
  };
  static constexpr double kWave = 0.05;
  static constexpr double kFade = 0.15;
  static constexpr double kStartScale = 0.7;

  GridReveal();

  // Left in English and right in Arabic when the cells fit, else in the centre.
  static Qt::Alignment AlignmentFor(const Grid& grid, int cells, double available, bool arabic);
  // The most columns that `width` holds, counting one more when over half a cell is left; the
  // cells keep their proportions. A width for no column keeps the grid as it was.
  static Grid ScaleToFit(const Grid& grid, double width);
  static std::vector<Step> Schedule(int cells, int columns);

  // Takes the grid's shape and cells; the view calls it with its own width.
  Q_INVOKABLE void Arrange(int cells, double width, bool arabic);
  Q_INVOKABLE RevealCell* cellAt(int index) const {
    return index >= 0 && index < canvasGroups_->count() ? canvasGroups_->At<RevealCell>(index)
                                                        : nullptr;
  }
  void ForceReReveal();
  void Reveal();

  double minAlpha = 0;
  double maxAlpha = 1;
  bool UseForceReveal = false;
  bool centerChildren = false;
  bool scaled = true;
  Grid grid;

 private:
  void OnEnable() override;
  void Align();
  void Recollect();

  int cells_ = 0;
  double width_ = 0;
  bool arabic_ = false;
  std::vector<RevealCell*> pool_;
};
