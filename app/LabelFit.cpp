/*
 * Widens hand-placed labels and check boxes to their captions in a dialog. Collect flattens the
 * widget tree into PlacedBox entries, parents before children. FitBoxesToCaptions then works out
 * each box's growth from the innermost boxes outwards, and FitChildren shifts columns of siblings
 * by the growth to their left. FitLabelsToText writes the changed geometries back and widens the
 * dialog; KeepAtRightEdge sets the property that makes a panel follow its parent's right edge.
 */
#include "LabelFit.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr char kRightAligned[] = "keepAtRightEdge";

// One past the last pixel, unlike QRect::right(), which is x + width - 1.
int Right(const QRect& r) { return r.x() + r.width(); }

// Vertical ranges are half-open, so boxes that only touch do not share a row.
bool RowsOverlap(const QRect& a, const QRect& b) { return a.y() < b.y() + b.height() && b.y() < a.y() + a.height(); }

// Moves the children of one box by what grew to their left and returns how much the box grows.
int FitChildren(const std::vector<PlacedBox>& boxes, std::vector<int> kids, const std::vector<int>& growth,
                std::vector<QRect>& fitted) {
  // A stable sort by left edge, so children with the same x form one contiguous column.
  std::stable_sort(kids.begin(), kids.end(), [&](int a, int b) { return boxes[a].Bounds.x() < boxes[b].Bounds.x(); });
  std::vector<int> push(boxes.size(), 0), shift(boxes.size(), 0);
  for (size_t first = 0; first < kids.size();) {
    const int left = boxes[kids[first]].Bounds.x();
    size_t end = first;
    while (end < kids.size() && boxes[kids[end]].Bounds.x() == left) ++end;
    // A column moves as one, by the most that any of its rows was pushed.
    int columnShift = 0;
    // Only earlier columns that end at or before this column's left edge and share a row with one
    // of its boxes push it.
    for (size_t m = first; m < end; ++m)
      for (size_t k = 0; k < first; ++k)
        if (Right(boxes[kids[k]].Bounds) <= left && RowsOverlap(boxes[kids[k]].Bounds, boxes[kids[m]].Bounds))
          columnShift = std::max(columnShift, push[kids[k]]);
    for (size_t m = first; m < end; ++m) {
      shift[kids[m]] = columnShift;
      // Its right edge moves by its shift plus its own growth: a label at x 0 that grows by 20
      // pushes a box at x 60 on its row 20 to the right.
      push[kids[m]] = columnShift + growth[kids[m]];
    }
    first = end;
  }
  int oldReach = 0, newReach = 0;
  for (int k : kids) {
    oldReach = std::max(oldReach, Right(boxes[k].Bounds));
    newReach = std::max(newReach, Right(boxes[k].Bounds) + push[k]);
  }
  // Never negative: a reach of 100 before and 120 after grows the parent by 20.
  const int grown = std::max(0, newReach - oldReach);
  // A right-aligned box moves at least as far as the parent grows, keeping its distance to the
  // right edge.
  for (int k : kids) fitted[k].translate(boxes[k].RightAligned ? std::max(shift[k], grown) : shift[k], 0);
  return grown;
}

// A widget whose hand-placed children are fitted: the dialog, panels and tab pages without a layout.
bool IsPanel(const QWidget* widget) {
  // The exact class is compared, so subclasses such as QLabel (a QFrame) are not panels; any
  // QDialog is.
  const QMetaObject* kind = widget->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         kind == &QGroupBox::staticMetaObject || qobject_cast<const QDialog*>(widget);
}

int CaptionWidth(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget))
    return label->text().isEmpty() || label->wordWrap() ? 0 : label->sizeHint().width();
  if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
    return widget->sizeHint().width();
  return 0;
}

void Collect(QWidget* widget, int parent, std::vector<PlacedBox>& boxes, std::vector<QWidget*>& widgets) {
  const int index = int(boxes.size());
  boxes.push_back({parent, widget->geometry(), CaptionWidth(widget), widget->property(kRightAligned).toBool()});
  widgets.push_back(widget);
  if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
    // A tab widget's pages are its boxes; its other children are not walked.
    for (int i = 0; i < pages->count(); ++i) Collect(pages->widget(i), index, boxes, widgets);
    return;
  }
  // A layout sizes what it holds to its text already.
  if (!IsPanel(widget) || widget->layout()) return;
  for (QObject* child : widget->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) Collect(w, index, boxes, widgets);
}

}  // namespace

std::vector<QRect> FitBoxesToCaptions(const std::vector<PlacedBox>& boxes) {
  const int n = int(boxes.size());
  std::vector<QRect> fitted;
  std::vector<int> growth(n, 0);
  std::vector<std::vector<int>> kids(n);
  for (int i = 0; i < n; ++i) {
    fitted.push_back(boxes[i].Bounds);
    // A caption 80 wide in a box 60 wide grows it by 20.
    growth[i] = std::max(0, boxes[i].TextWidth - boxes[i].Bounds.width());
    if (boxes[i].Parent >= 0) kids[boxes[i].Parent].push_back(i);
  }
  // Parents come before their children: walking backwards fits every box's children first.
  for (int p = n - 1; p >= 0; --p)
    if (!kids[p].empty()) growth[p] = FitChildren(boxes, kids[p], growth, fitted);
  // Only the width comes from growth; the position was set by FitChildren.
  for (int i = 0; i < n; ++i) fitted[i].setWidth(boxes[i].Bounds.width() + growth[i]);
  return fitted;
}

void FitLabelsToText(QWidget* dialog) {
  std::vector<PlacedBox> boxes;
  std::vector<QWidget*> widgets;
  Collect(dialog, -1, boxes, widgets);
  const std::vector<QRect> fitted = FitBoxesToCaptions(boxes);
  // Index 0 is the dialog itself, sized below.
  for (size_t i = 1; i < widgets.size(); ++i) {
    // Tab pages are placed by their tab control.
    const bool page = qobject_cast<QTabWidget*>(widgets[size_t(boxes[i].Parent)]);
    if (fitted[i] != boxes[i].Bounds && !page) widgets[i]->setGeometry(fitted[i]);
  }
  const QSize size(fitted[0].width(), dialog->height());
  if (size == dialog->size()) return;
  // A dialog whose minimum and maximum widths are equal would refuse a resize, so its fixed size
  // is moved instead.
  if (dialog->minimumWidth() == dialog->maximumWidth())
    dialog->setFixedSize(size);
  else
    dialog->resize(size);
}

void KeepAtRightEdge(QWidget* panel) { panel->setProperty(kRightAligned, true); }
