/*
 * Fits a grid's columns to its width, picks its alignment, and fades and grows its cells in
 * diagonal waves. Arrange takes the cell count, width and language from the view, publishes the
 * resulting shape and starts a reveal when the count of cells or columns changed; enabling the
 * component starts one too. Reveal takes the order and delays from Schedule and animates the
 * pooled RevealCell objects.
 */
#include "store/offers/grid_reveal.h"

#include <cmath>

#include "engine/tween.h"
#include "framework/widgets/animation_curves.h"

GridReveal::GridReveal() : canvasGroups_(new ObjectList(this)) {}

Qt::Alignment GridReveal::AlignmentFor(const Grid& grid, int cells, double available, bool arabic) {
  // The width of all the cells in one row, whatever the column count: three default cells need 8 *
  // 2 + 104 * 3 = 328. At exactly that width the grid is centred.
  const double needed = grid.spacing * (cells - 1) + grid.cellWidth * cells;
  if (available > needed) return Qt::AlignTop | (arabic ? Qt::AlignRight : Qt::AlignLeft);
  return Qt::AlignTop | Qt::AlignHCenter;
}

GridReveal::Grid GridReveal::ScaleToFit(const Grid& grid, double width) {
  const auto leftover = [&](int k) {
    return width - grid.padding - grid.spacing * (k - 1) - grid.cellWidth * k;
  };
  // With default cells and a width of 500, four columns leave 60. That is over half of 104, so
  // five are taken and each cell shrinks to 93.6 by 122.4.
  int k = 0;
  while (leftover(k) > grid.cellWidth) ++k;
  const int columns = leftover(k) > grid.cellWidth / 2 ? k + 1 : k;
  if (columns < 1) return grid;
  Grid fitted = grid;
  fitted.columns = columns;
  fitted.cellWidth = (width - grid.padding - grid.spacing * (columns - 1)) / columns;
  fitted.cellHeight = fitted.cellWidth * grid.cellHeight / grid.cellWidth;
  return fitted;
}

std::vector<GridReveal::Step> GridReveal::Schedule(int cells, int columns) {
  std::vector<Step> steps;
  if (columns < 1) return steps;
  const int rows = (cells + columns - 1) / columns;
  for (int wave = 0; wave < rows + 2; ++wave) {
    for (int column = 0; column < columns; ++column) {
      // Cells whose row and column add up to the same wave share a delay. Five cells in three
      // columns go as 0, then 3 and 1, then 4 and 2.
      const int row = wave - column;
      const int cell = row * columns + column;
      if (row >= 0 && cell < cells) steps.push_back({cell, kWave * wave});
    }
  }
  return steps;
}

void GridReveal::Arrange(int cells, double width, bool arabic) {
  const int columnsBefore = grid.columns;
  bool changed = cells != cells_;
  cells_ = std::max(0, cells);
  width_ = width;
  arabic_ = arabic;
  // The flag starts true, so the fit runs only once an owner has cleared it, and then waits for a
  // real width. It overwrites the grid, so a second run would start from cells already resized.
  if (!scaled && width_ > 0) {
    scaled = true;
    grid = ScaleToFit(grid, width_);
    changed |= grid.columns != columnsBefore;
  }
  set_columns(grid.columns);
  set_cellWidth(grid.cellWidth);
  set_cellHeight(grid.cellHeight);
  Align();
  if (changed) UseForceReveal ? ForceReReveal() : Reveal();
}

void GridReveal::OnEnable() {
  Align();
  if (centerChildren) set_alignment(int(Qt::AlignTop | Qt::AlignHCenter));
  UseForceReveal ? ForceReReveal() : Reveal();
}

void GridReveal::Align() {
  set_alignment(int(AlignmentFor(grid, cells_, width_ - grid.padding, arabic_)));
}

void GridReveal::ForceReReveal() {
  Recollect();
  Align();
  Reveal();
}

void GridReveal::Recollect() {
  // The pool only grows: when the count drops, the spare cells stay for a later refill and merely
  // leave the list.
  canvasGroups_->Clear();
  while (int(pool_.size()) < cells_) pool_.push_back(new RevealCell(this));
  for (int cell = 0; cell < cells_; ++cell) canvasGroups_->Append(pool_[size_t(cell)]);
}

void GridReveal::Reveal() {
  if (canvasGroups_->count() != cells_) Recollect();
  // Ends what an earlier reveal left running, so that it cannot write over the starting look set
  // below.
  for (RevealCell* cell : pool_) Tween::CompleteAll(cell);
  // A cell beyond the last wave, with four columns or more, keeps its look.
  for (const Step& step : Schedule(cells_, grid.columns)) {
    RevealCell* cell = pool_[size_t(step.cell)];
    cell->set_alpha(minAlpha);
    cell->set_scale(kStartScale);
    Tween::To(cell->alpha_property(), maxAlpha, kFade)
        .Delay(step.delay)
        .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
    Tween::To(cell->scale_property(), 1.0, kFade)
        .Delay(step.delay)
        .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  }
}
