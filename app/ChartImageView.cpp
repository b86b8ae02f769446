#include "ChartImageView.h"

#include <QPainter>
#include <QPaintEvent>

ChartImageView::ChartImageView(const QImage* image, QWidget* parent) : QWidget(parent), image_(image) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ImageChanged();
}

void ChartImageView::ImageChanged() {
  setFixedSize(image_->isNull() ? QSize(0, 0) : image_->size());
  update();
}

void ChartImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), *image_, event->rect());
}
