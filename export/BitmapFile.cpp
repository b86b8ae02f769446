/*
 * Writes chart pictures as uncompressed 24-bit BMP files: a 54-byte header, then pixel rows built
 * one row of tiles at a time. The rows go bottom up, because the header gives a positive height.
 * BitmapFileBytes sizes the file from RowBytes, which pads each row to a multiple of 4, and
 * BitmapHolds checks that size against a limit. DrawWithinBitmap redraws a chart at smaller scales
 * until it passes that check. WriteChartBitmap checks the size, reverses the order of the tile
 * rows and streams the header and the rows through one atomic write.
 */
#include "BitmapFile.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <vector>

#include "AtomicFile.h"
#include "ChartTileRows.h"
#include "ExportFile.h"

namespace {

// A 14-byte file header plus a 40-byte info header, so the pixel data starts at offset 54.
constexpr uint32_t kHeaderBytes = 14 + 40;
constexpr int kBitmapShrinkPasses = 8;
constexpr int32_t kPixelsPerMeter = 3780;  // 96 per inch

// Three bytes a pixel, rounded up to a multiple of 4 by adding 3 and clearing the low two bits:
// width 5 gives 15, then (15 + 3) & ~3 = 16.
uint64_t RowBytes(int width) { return (uint64_t(width) * 3 + 3) & ~uint64_t(3); }

// Little-endian, low byte first, as the BMP header fields are stored.
void Put16(std::string& out, uint16_t value) {
  out += char(value & 0xFF);
  out += char(value >> 8);
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += char((value >> shift) & 0xFF);
}

// The fields run signature, file size, two reserved words as one 0, pixel offset, info size 40,
// width, height, 1 plane, 24 bits, compression, image size, two resolutions and two palette counts
// of 0; the uint32_t casts fit only for sizes that BitmapHolds accepts.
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

// The pixel rows of one row of tiles, bottom up, each 24 bits a pixel and padded to 4 bytes.
std::string BitmapRows(const std::vector<QImage>& tiles) {
  // The front tile's height is used for every tile in the row; an empty row of tiles gives an
  // empty string.
  const int height = tiles.empty() ? 0 : tiles.front().height();
  int width = 0;
  for (const QImage& tile : tiles) width += tile.width();
  const size_t rowBytes = RowBytes(width);
  std::string bytes(rowBytes * size_t(height), '\0');
  for (int y = 0; y < height; ++y) {
    // Tile line y goes to output row height - 1 - y, so the bottom line comes first; the padding
    // bytes stay zero from the constructor.
    char* out = bytes.data() + rowBytes * size_t(height - 1 - y);
    for (const QImage& tile : tiles) {
      // Each scanline is read as one 32-bit QRgb word a pixel.
      const auto* pixels = reinterpret_cast<const uint32_t*>(tile.constScanLine(y));
      for (int x = 0; x < tile.width(); ++x) {
        // Stored as blue, green, red, the byte order of a 24-bit BMP; alpha is dropped.
        const QRgb pixel = pixels[x];
        *out++ = char(qBlue(pixel));
        *out++ = char(qGreen(pixel));
        *out++ = char(qRed(pixel));
      }
    }
  }
  return bytes;
}

}  // namespace

// Example: 100 x 50 gives rows of 300 bytes, so 54 + 300 * 50 = 15054.
uint64_t BitmapFileBytes(QSize size) { return kHeaderBytes + RowBytes(size.width()) * uint64_t(size.height()); }

// An empty size (a side of zero or less) never holds.
bool BitmapHolds(QSize size, uint64_t maxBytes) { return !size.isEmpty() && BitmapFileBytes(size) <= maxBytes; }

ChartLayoutResult DrawWithinBitmap(const ChartLayoutResult& drawn, const std::string& fileName,
                                   const std::function<ChartLayoutResult(float scale)>& drawAt, uint64_t maxBytes) {
  ChartLayoutResult layout = drawn;
  // A layout that already fits, including drawn itself, is returned unchanged. There are at most
  // kBitmapShrinkPasses redraws, and the check after the last one throws.
  for (int pass = 0;; ++pass) {
    const QSize size(layout.ImageWidth, layout.ImageHeight);
    if (BitmapHolds(size, maxBytes)) return layout;
    if (pass == kBitmapShrinkPasses)
      throw ExportError("Cannot write " + fileName + ": the chart is too large for a bitmap file");
    // A square root, because the file size grows with width times height: a file 4 times the limit
    // gives 0.5.
    const double factor = std::sqrt(double(maxBytes) / double(BitmapFileBytes(size)));
    // An extra margin that grows each pass: 0.995 on pass 0, 0.99 on pass 1.
    layout = drawAt(float(layout.Scale * factor * (1 - 0.005 * (pass + 1))));
  }
}

void WriteChartBitmap(const std::string& fileName, const ChartTiles& image) {
  const QSize size = image.size();
  // Checked against the default limit kMaxBitmapFileBytes, so the header's 32-bit fields cannot
  // wrap.
  if (!BitmapHolds(size))
    throw ExportError("Cannot write " + fileName + ": a bitmap file cannot hold a picture of " +
                      std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels");
  // The file holds the bottom row first: rows of tiles from the bottom up.
  std::vector<int> rows(size_t(image.Rows()));
  // Reverses the tile rows: with 3 rows, the list is 2, 1, 0.
  for (int row = 0; row < image.Rows(); ++row) rows[size_t(row)] = image.Rows() - 1 - row;
  platform::WriteFileAtomicallyOrThrow<ExportError>(fileName, [&](const platform::WriteBytes& write) {
    write(BitmapHeader(size));
    // Each row's bytes from BitmapRows are written after the header, in the order that rows lists.
    PaintTileRows(image, rows, BitmapRows, [&](const std::string& bytes) { write(bytes); });
  });
}
