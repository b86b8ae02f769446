/*
 * Scrolls a chart held in tiles by keeping each scroll bar's range at chart size minus viewport
 * size. Each exposed viewport rectangle is painted after being shifted by the scroll offset into
 * chart coordinates. Scrolling moves the pixels already painted, so Qt asks only for the strip
 * that comes into view.
 */
#include "ChartScrollBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "CommandGuard.h"

ChartScrollBox::ChartScrollBox(ChartTiles* image, QWidget* parent) : QAbstractScrollArea(parent), image_(image) {
  setFrameStyle(QFrame::NoFrame);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateScrollBars();
}

void ChartScrollBox::ImageChanged() {
  image_->SetRatio(viewport()->devicePixelRatio());
  UpdateScrollBars();
  viewport()->update();
}

QPoint ChartScrollBox::Scrolled() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void ChartScrollBox::UpdateScrollBars() {
  const QSize chart = image_->isNull() ? QSize(0, 0) : image_->size();
  const QSize view = viewport()->size();
  // Example: a chart 1000 wide in a viewport 400 wide gives a range of 0 to 600. A chart narrower
  // than the view gives 0 to 0, so no scrolling.
  horizontalScrollBar()->setRange(0, std::max(0, chart.width() - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setRange(0, std::max(0, chart.height() - view.height()));
  verticalScrollBar()->setPageStep(view.height());
  verticalScrollBar()->setSingleStep(20);
}

void ChartScrollBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void ChartScrollBox::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

void ChartScrollBox::paintEvent(QPaintEvent* event) {
  // The window may have gone to a screen of another density.
  image_->SetRatio(viewport()->devicePixelRatio());
  QPainter painter(viewport());
  const QRect area = event->rect().translated(Scrolled());
  // The background is filled first, so any part of the viewport beyond the chart's edge shows the
  // base colour.
  painter.fillRect(event->rect(), palette().base());
  // Drawing in chart coordinates lands at the matching viewport position.
  painter.translate(-Scrolled());
  // An error in a part painted now is reported once; the part shows as far as it was painted.
  platform::RunGuarded([&] { image_->Draw(painter, area); });
}
