// The widget that shows a chart image at its natural size inside a scroll area; the image paints
// the parts that come into view. It takes no mouse input of its own: the scroll area's viewport
// receives every click, on the image or beside it.
#pragma once

#include <QWidget>

#include "LazyChartImage.h"

class ChartImageView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartImageView(LazyChartImage* image, QWidget* parent = nullptr);

  // Takes the image's new size and repaints.
  void ImageChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LazyChartImage* image_;
};
