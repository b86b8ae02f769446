#include "BitmapFile.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "AtomicFile.h"
#include "ExportFile.h"

namespace {

constexpr uint32_t kHeaderBytes = 14 + 40;
constexpr int kBitmapShrinkPasses = 8;
constexpr int32_t kPixelsPerMeter = 3780;  // 96 per inch

uint64_t RowBytes(int width) { return (uint64_t(width) * 3 + 3) & ~uint64_t(3); }

void Put16(std::string& out, uint16_t value) {
  out += char(value & 0xFF);
  out += char(value >> 8);
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += char((value >> shift) & 0xFF);
}

std::string BitmapHeader(QSize size) {
  std::string header;
  header += "BM";
  Put32(header, uint32_t(BitmapFileBytes(size)));
  Put32(header, 0);
  Put32(header, kHeaderBytes);
  Put32(header, 40);
  Put32(header, uint32_t(size.width()));
  Put32(header, uint32_t(size.height()));  // positive: rows from the bottom up
  Put16(header, 1);
  Put16(header, 24);
  Put32(header, 0);  // no compression
  Put32(header, uint32_t(RowBytes(size.width()) * uint64_t(size.height())));
  Put32(header, kPixelsPerMeter);
  Put32(header, kPixelsPerMeter);
  Put32(header, 0);
  Put32(header, 0);
  return header;
}

}  // namespace

uint64_t BitmapFileBytes(QSize size) { return kHeaderBytes + RowBytes(size.width()) * uint64_t(size.height()); }

bool BitmapHolds(QSize size, uint64_t maxBytes) { return !size.isEmpty() && BitmapFileBytes(size) <= maxBytes; }

ChartLayoutResult DrawWithinBitmap(const ChartLayoutResult& drawn, const std::string& fileName,
                                   const std::function<ChartLayoutResult(float scale)>& drawAt, uint64_t maxBytes) {
  ChartLayoutResult layout = drawn;
  for (int pass = 0;; ++pass) {
    const QSize size(layout.ImageWidth, layout.ImageHeight);
    if (BitmapHolds(size, maxBytes)) return layout;
    if (pass == kBitmapShrinkPasses)
      throw ExportError("Cannot write " + fileName + ": the chart is too large for a bitmap file");
    const double factor = std::sqrt(double(maxBytes) / double(BitmapFileBytes(size)));
    layout = drawAt(float(layout.Scale * factor * (1 - 0.005 * (pass + 1))));
  }
}

void WriteChartBitmap(const std::string& fileName, ChartTiles& image) {
  const QSize size = image.size();
  if (!BitmapHolds(size))
    throw ExportError("Cannot write " + fileName + ": a bitmap file cannot hold a picture of " +
                      std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels");
  platform::WriteFileAtomicallyOrThrow<ExportError>(fileName, [&](const platform::WriteBytes& write) {
    write(BitmapHeader(size));
    std::vector<char> row(RowBytes(size.width()), 0);
    // The file holds the bottom row first: bands of tile rows from the bottom up.
    const int band = ChartTiles::kTileSide;
    for (int top = (size.height() - 1) / band * band; top >= 0; top -= band) {
      const QImage rows = image.Render(QRect(0, top, size.width(), std::min(band, size.height() - top)));
      for (int y = rows.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(rows.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
          const QRgb pixel = pixels[x];
          row[3 * x] = char(qBlue(pixel));
          row[3 * x + 1] = char(qGreen(pixel));
          row[3 * x + 2] = char(qRed(pixel));
        }
        write(std::string_view(row.data(), row.size()));
      }
    }
  });
}
