#include "ChartImageView.h"

#include <QPainter>
#include <QPaintEvent>

#include "CommandGuard.h"

ChartImageView::ChartImageView(LazyChartImage* image, QWidget* parent) : QWidget(parent), image_(image) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ImageChanged();
}

void ChartImageView::ImageChanged() {
  setFixedSize(image_->isNull() ? QSize(0, 0) : image_->size());
  update();
}

void ChartImageView::paintEvent(QPaintEvent* event) {
  // An error in a part painted now is reported once; the part shows as far as it was painted.
  platform::RunGuarded([&] { image_->Painted(event->rect()); });
  QPainter painter(this);
  painter.drawImage(event->rect(), image_->Current(), event->rect());
}
