#include "LazyChartImage.h"

#include <QPainter>

#include <algorithm>

#include "ChartImage.h"

namespace {

constexpr int kBandRows = 256;
// Rows painted on each side of a band and then put back as they were: the painter antialiases the
// row next to the edge of its clipping a little differently.
constexpr int kEdgeRows = 4;

// Rows of an image, put back as they were when it goes.
class KeptRows {
 public:
  KeptRows(QImage& image, int top, int bottom)
      : image_(image), top_(top), rows_(image.copy(0, top, image.width(), bottom - top)) {}
  ~KeptRows() {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, top_, rows_);
  }

 private:
  QImage& image_;
  int top_;
  QImage rows_;
};

}  // namespace

void LazyChartImage::Reset(QSize size, Paint paint) {
  // Not filled: the memory of a band is touched only when the band is painted.
  QImage image = AllocateChartImage(size);
  image_.swap(image);
  painted_.assign((image_.height() + kBandRows - 1) / kBandRows, false);
  paint_ = std::move(paint);
  xors_.clear();
}

QRect LazyChartImage::BandArea(int band) const {
  return QRect(0, band * kBandRows, image_.width(), std::min(kBandRows, image_.height() - band * kBandRows));
}

void LazyChartImage::Xor(const QRect& area, uint32_t mask) {
  for (size_t band = 0; band < painted_.size(); ++band)
    if (painted_[band]) XorPixels(image_, area.intersected(BandArea(int(band))), mask);
  if (!paint_) return;
  const Overlay overlay{area, mask};
  const auto same = std::find(xors_.begin(), xors_.end(), overlay);
  if (same != xors_.end())
    xors_.erase(same);
  else
    xors_.push_back(overlay);
}

QImage& LazyChartImage::Painted(const QRect& area) {
  const QRect rows = area.intersected(image_.rect());
  if (rows.isEmpty() || !paint_) return image_;
  for (int band = rows.top() / kBandRows; band <= rows.bottom() / kBandRows; ++band) {
    if (painted_[band]) continue;
    painted_[band] = true;
    const QRect bandArea = BandArea(band);
    const QRect reach = bandArea.adjusted(0, -kEdgeRows, 0, kEdgeRows).intersected(image_.rect());
    const KeptRows above(image_, reach.top(), bandArea.top()), below(image_, bandArea.bottom() + 1, reach.bottom() + 1);
    {
      QPainter white(&image_);
      white.setCompositionMode(QPainter::CompositionMode_Source);
      white.fillRect(bandArea, Qt::white);
    }
    paint_(image_, reach);
    for (const Overlay& overlay : xors_) XorPixels(image_, overlay.area.intersected(bandArea), overlay.mask);
  }
  if (std::all_of(painted_.begin(), painted_.end(), [](bool painted) { return painted; })) {
    paint_ = nullptr;
    xors_.clear();
  }
  return image_;
}
