// A chart image painted in bands of rows as each is first needed. A window shows a small part of a
// large chart, and painting all of it at once can take longer than laying it out.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

class LazyChartImage {
 public:
  // Paints the chart onto image (white where nothing is painted yet), clipped to area.
  using Paint = std::function<void(QImage& image, const QRect& area)>;

  // Starts a chart of size, bounded as AllocateChartImage bounds it, with nothing painted yet.
  // Throws std::runtime_error, leaving the image as it was, when the memory cannot be had.
  void Reset(QSize size, Paint paint);

  bool isNull() const { return image_.isNull(); }
  QSize size() const { return image_.size(); }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  // The image with every band of rows that area touches painted. A band whose painting throws is
  // left as far as it got, and the error goes to the caller once.
  QImage& Painted(const QRect& area);
  // The image with every band painted.
  QImage& Whole() { return Painted(image_.rect()); }
  // The image as painted so far.
  const QImage& Current() const { return image_; }
  // XORs the pixels within area with mask, the parts not painted yet when they are painted.
  void Xor(const QRect& area, uint32_t mask);

 private:
  QRect BandArea(int band) const;

  QImage image_;
  std::vector<bool> painted_;  // by band
  Paint paint_;                // released when every band is painted
  struct Overlay {
    QRect area;
    uint32_t mask;
    bool operator==(const Overlay&) const = default;
  };
  std::vector<Overlay> xors_;  // for the bands painted later; a second XOR cancels the first
};
