// Dialogs placed control by control keep their bounds where the installed fonts fit their captions;
// a caption wider than its control widens it, moves what stands to its right and widens the dialog.
#pragma once

#include <QRect>

#include <vector>

class QWidget;

// A control or panel placed by hand inside its parent.
struct PlacedBox {
  int Parent = -1;            // index of the box it is placed in; -1 for the dialog itself
  QRect Bounds;               // inside the parent
  int TextWidth = 0;          // the width its caption needs; 0 for a box without a caption
  bool RightAligned = false;  // keeps its distance to the parent's right edge
};

// The bounds after fitting, in the order of boxes (parents before their children). A box whose
// caption is wider grows to it; the boxes to its right on the same rows move by as much as it grew,
// boxes that shared a left edge keep sharing one, and a parent grows by as much as its children
// reach further right than before.
std::vector<QRect> FitBoxesToCaptions(const std::vector<PlacedBox>& boxes);

// Fits the labels and check boxes that dialog places by hand to their text (widgets under a
// layout are sized by it already). Run once the captions are set; again when they change.
void FitLabelsToText(QWidget* dialog);

// Marks a panel that stays at its parent's right edge when the parent widens.
void KeepAtRightEdge(QWidget* panel);
