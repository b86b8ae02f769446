/*
 * Renders one painting callback at several square sizes into a single QIcon, scaling the painter
 * so the callback always draws on a 16 by 16 grid.
 */
#include "PaintedIcon.h"

#include <QImage>
#include <QPixmap>

QIcon PaintedIcon(const std::function<void(QPainter&)>& paint, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Size 32 gives a factor of 2, so a point at (16, 16) lands on the far corner.
    painter.scale(size / 16.0, size / 16.0);
    paint(painter);
    // Painting must end before the image is converted.
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
