/*
 * Cuts a chart's picture into square tiles of device pixels and keeps the painted ones in a
 * least-recently-used cache: tiles_ maps a packed column and row to an image and its entry in
 * uses_, whose front is the newest. Draw, Prepare and Render all go through ForEachTile, which
 * walks the grid over an area in runs of a row and asks a callback for each run's tiles. A run is
 * painted on one canvas with a margin, then cut apart, and the recorded XOR overlays are applied
 * to each cut. PaintTiles paints the same way with a caller's painter and keeps nothing.
 */
#include "ChartTiles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "AxisStroke.h"
#include "ChartImage.h"

namespace {

constexpr int kMinEdgePixels = 4;
// The largest side a chart may have, in logical and in device pixels: tile coordinates and areas
// stay within int.
constexpr int kMaxChartSide = 1 << 30;
constexpr double kMinRatio = 1.0 / 64;

// The column fills the high 32 bits and the row the low 32, so column 2, row 5 gives
// 0x0000000200000005; Xor splits keys back the same way.
uint64_t TileKey(int column, int row) { return uint64_t(uint32_t(column)) << 32 | uint32_t(row); }

// A logical coordinate in device pixels at ratio, taken down or up to a whole one, within reach.
int DevicePixels(double logical, double ratio, bool up) {
  const double device = logical * ratio;
  return int(std::clamp(up ? std::ceil(device) : std::floor(device), double(-kMaxChartSide), double(kMaxChartSide)));
}

// The device pixels that the logical pixels of area touch at ratio.
QRect CoveringDevicePixels(const QRect& area, double ratio) {
  // Starts are taken down and ends up, and QRect's corner form is inclusive, hence the -1: logical
  // x 1 to 2 at ratio 1.5 gives floor(1.5) = 1 and ceil(4.5) - 1 = 4, device pixels 1 to 4.
  return QRect(QPoint(DevicePixels(area.left(), ratio, false), DevicePixels(area.top(), ratio, false)),
               QPoint(DevicePixels(area.left() + area.width(), ratio, true) - 1,
                      DevicePixels(area.top() + area.height(), ratio, true) - 1));
}

// Keeps the painter's state while a drawing changes it, also when a tile's error passes through.
class SavedPainterState {
 public:
  explicit SavedPainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
  ~SavedPainterState() { painter_.restore(); }
  SavedPainterState(const SavedPainterState&) = delete;
  SavedPainterState& operator=(const SavedPainterState&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace

void ChartTiles::Reset(QSize size, MakePaint makePaint, int edgePixels) {
  if (size.width() <= 0 || size.height() <= 0 || size.width() > kMaxChartSide || size.height() > kMaxChartSide)
    throw std::runtime_error("A chart of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                             " pixels cannot be drawn");
  size_ = size;
  makePaint_ = std::move(makePaint);
  paint_ = makePaint_();
  edge_ = std::max(edgePixels, kMinEdgePixels);
  tiles_.clear();
  uses_.clear();
  xors_.clear();
}

void ChartTiles::SetRatio(double ratio) {
  ratio = std::max(ratio, kMinRatio);
  // The clamp comes first, so two ratios below 1/64 count as equal and the second leaves the cache
  // alone.
  if (ratio == ratio_) return;
  ratio_ = ratio;
  tiles_.clear();
  uses_.clear();
}

int ChartTiles::TileSide(double ratio) { return std::max(16, int(std::lround(kTileSide * ratio))); }

int ChartTiles::CacheBound(double ratio) {
  const int side = TileSide(ratio);
  // Held pixels stay near those of kCachedTiles tiles at ratio 1: at ratio 2 the side is 512 and
  // 256 × 256 / 512 × 256 / 512 = 64 tiles of four times the pixels; at huge ratios the quotient
  // reaches 0 and one tile is still held.
  return std::max(1, kCachedTiles * kTileSide / side * kTileSide / side);
}

// A run never holds more tiles than the cache, so the tiles PaintMissing keeps for one run do not
// evict each other.
int ChartTiles::RunTiles(double ratio) { return std::min(kRunTiles, CacheBound(ratio)); }

QRect ChartTiles::DeviceRect(double ratio) const {
  return QRect(0, 0, DevicePixels(size_.width(), ratio, true), DevicePixels(size_.height(), ratio, true));
}

QRect ChartTiles::TileArea(int column, int row, double ratio) const {
  const int side = TileSide(ratio);
  return QRect(column * side, row * side, side, side).intersected(DeviceRect(ratio));
}

QRect ChartTiles::RunArea(int column, int count, int row, double ratio) const {
  return TileArea(column, row, ratio).united(TileArea(column + count - 1, row, ratio));
}

std::vector<QImage> ChartTiles::PaintRun(int column, int count, int row, double ratio, const Paint& paint,
                                         std::exception_ptr& error) const {
  const QRect run = RunArea(column, count, row, ratio);
  const int edge = DevicePixels(edge_, ratio, true);
  // The canvas reaches edge device pixels beyond the run on every side: at ratio 1 with edge 4,
  // columns 0 and 1 of a chart at least 512 by 256 give a 520 by 264 canvas at origin (-4, -4).
  const QPoint origin = run.topLeft() - QPoint(edge, edge);
  QImage canvas = MakeChartImage(run.size() + QSize(2 * edge, 2 * edge));
  canvas.setDevicePixelRatio(ratio);
  try {
    paint(canvas, origin);
  } catch (...) {
    // Held instead of thrown, so the half-painted canvas is still cut and the overlays still
    // applied.
    error = std::current_exception();
  }
  // Tiles whose painting fails keep what they got, as a picture painted at once would.
  std::vector<QImage> tiles;
  for (int i = 0; i < count; ++i) {
    const QRect area = TileArea(column + i, row, ratio);
    QImage tile = canvas.copy(area.translated(-origin));
    tile.setDevicePixelRatio(1);
    for (const Overlay& overlay : xors_)
      XorPixels(tile, DeviceArea(overlay.Area, ratio).intersected(area).translated(-area.topLeft()), overlay.Mask);
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::vector<QImage> ChartTiles::PaintTiles(int column, int count, int row, const Paint& paint) const {
  std::exception_ptr error;
  std::vector<QImage> tiles = PaintRun(column, count, row, 1, paint, error);
  if (error) std::rethrow_exception(error);
  return tiles;
}

void ChartTiles::Keep(int column, int row, QImage tile) {
  const uint64_t key = TileKey(column, row);
  if (int(tiles_.size()) >= CacheBound(ratio_)) {
    tiles_.erase(uses_.back());
    uses_.pop_back();
  }
  uses_.push_front(key);
  tiles_[key] = {std::move(tile), uses_.begin()};
}

void ChartTiles::PaintMissing(int column, int count, int row) {
  const auto held = [&](int c) { return tiles_.count(TileKey(c, row)) != 0; };
  // Only held tiles at the two ends are left out: of five tiles from c, with c and c + 4 held, c +
  // 1 to c + 3 are painted; a held tile in between is painted again and its new copy dropped.
  int first = column, last = column + count - 1;
  while (first <= last && held(first)) ++first;
  while (last >= first && held(last)) --last;
  if (first > last) return;
  std::exception_ptr error;
  std::vector<QImage> tiles = PaintRun(first, last - first + 1, row, ratio_, paint_, error);
  // The tiles held already stay as they are.
  for (int c = first; c <= last; ++c)
    if (!held(c)) Keep(c, row, std::move(tiles[c - first]));
  // Rethrown only after the tiles are kept, so they are not painted again and the next draw does
  // not raise their error.
  if (error) std::rethrow_exception(error);
}

const QImage& ChartTiles::TileAt(int column, int row) {
  auto found = tiles_.find(TileKey(column, row));
  if (found == tiles_.end()) {
    PaintMissing(column, 1, row);
    found = tiles_.find(TileKey(column, row));
  }
  uses_.splice(uses_.begin(), uses_, found->second.Use);
  return found->second.Image;
}

std::vector<QImage> ChartTiles::HeldRun(int column, int count, int row) {
  PaintMissing(column, count, row);
  std::vector<QImage> tiles;
  for (int c = column; c < column + count; ++c) tiles.push_back(TileAt(c, row));
  return tiles;
}

template <typename RunOf, typename Visit>
void ChartTiles::ForEachTile(const QRect& deviceArea, double ratio, RunOf runOf, Visit visit) {
  const QRect within = deviceArea.intersected(DeviceRect(ratio));
  if (within.isEmpty() || !paint_) return;
  const int side = TileSide(ratio), runTiles = RunTiles(ratio);
  const int left = within.left() / side, right = within.right() / side;
  for (int row = within.top() / side; row <= within.bottom() / side; ++row)
    for (int run = left; run <= right; run += runTiles) {
      // The last run of a row is shorter: with runTiles 32 and columns 0 to 40, runs start at 0
      // (32 tiles) and 32 (9 tiles).
      const int count = std::min(runTiles, right - run + 1);
      const std::vector<QImage> tiles = runOf(run, count, row);
      for (int column = run; column < run + count; ++column) {
        const QRect tileArea = TileArea(column, row, ratio);
        visit(tiles[column - run], tileArea.intersected(within), tileArea.topLeft());
      }
    }
}

void ChartTiles::Draw(QPainter& painter, const QRect& area) {
  const SavedPainterState saved(painter);
  EnterChartDevicePixels(painter);
  ForEachTile(
      CoveringDevicePixels(area, ratio_), ratio_,
      [this](int column, int count, int row) { return HeldRun(column, count, row); },
      [&](const QImage& tile, const QRect& part, QPoint tileOrigin) {
        painter.drawImage(part.topLeft(), tile, part.translated(-tileOrigin));
      });
}

void ChartTiles::Prepare(const QRect& area) {
  ForEachTile(
      CoveringDevicePixels(area, ratio_), ratio_,
      [this](int column, int count, int row) { return HeldRun(column, count, row); },
      [](const QImage&, const QRect&, QPoint) {});
}

QImage ChartTiles::Render(const QRect& area) {
  if (area.isEmpty()) return {};
  // Tiles of another ratio than 1 are not kept: the cache holds what the screen shows.
  const auto runOf = [this](int column, int count, int row) {
    // At ratio 1 the held tiles already have the right pixels; at any other ratio they are painted
    // afresh at 1 with the cache's painter.
    return ratio_ == 1 ? HeldRun(column, count, row) : PaintTiles(column, count, row, paint_);
  };
  QImage image = MakeChartImage(area.size());
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  ForEachTile(area, 1, runOf, [&](const QImage& tile, const QRect& part, QPoint tileOrigin) {
    painter.drawImage(part.topLeft() - area.topLeft(), tile, part.translated(-tileOrigin));
  });
  return image;
}

void ChartTiles::Xor(const QRect& area, uint32_t mask) {
  const QRect device = DeviceArea(area, ratio_);
  for (auto& [key, tile] : tiles_) {
    const QRect tileArea = TileArea(int(key >> 32), int(key & 0xFFFFFFFFu), ratio_);
    XorPixels(tile.Image, device.intersected(tileArea).translated(-tileArea.topLeft()), mask);
  }
  const Overlay overlay{area, mask};
  // Recording the same area and mask again removes the first record, since the held tiles are back
  // as they were and later tiles should get neither.
  const auto same = std::find(xors_.begin(), xors_.end(), overlay);
  if (same != xors_.end())
    xors_.erase(same);
  else
    xors_.push_back(overlay);
}
