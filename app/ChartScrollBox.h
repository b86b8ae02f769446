// The scroll box of a document window's chart: paints into its viewport the part of the chart
// image in view, so a chart of any size is shown, scrolled and clicked. It takes no mouse input of
// its own: the window filters the viewport's events.
#pragma once

#include <QAbstractScrollArea>

#include "ChartTiles.h"

class ChartScrollBox : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ChartScrollBox(ChartTiles* image, QWidget* parent = nullptr);

  // Takes the image's new size and repaints; the image is painted at the screen's device pixel ratio.
  void ImageChanged();
  // The chart pixel at the viewport's top-left corner.
  QPoint Scrolled() const;
  // The chart pixel under a point of the viewport.
  QPoint ChartPoint(QPoint viewportPoint) const { return viewportPoint + Scrolled(); }
  // The part of the chart in view, in chart coordinates.
  QRect VisibleArea() const { return QRect(Scrolled(), viewport()->size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateScrollBars();

  ChartTiles* image_;
};
