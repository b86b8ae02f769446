#include "ChartTiles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ChartImage.h"

namespace {

constexpr int kMinEdgePixels = 4;
// The largest side a chart may have: tile coordinates and areas stay within int.
constexpr int kMaxChartSide = 1 << 30;

uint64_t TileKey(int column, int row) { return uint64_t(uint32_t(column)) << 32 | uint32_t(row); }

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

QRect ChartTiles::TileArea(int column, int row) const {
  return QRect(column * kTileSide, row * kTileSide, kTileSide, kTileSide).intersected(Rect());
}

QRect ChartTiles::RunArea(int column, int count, int row) const {
  return TileArea(column, row).united(TileArea(column + count - 1, row));
}

QImage ChartTiles::BlankCanvas(const QRect& area) const {
  return MakeChartImage(area.size() + QSize(2 * edge_, 2 * edge_));
}

QPoint ChartTiles::CanvasOrigin(const QRect& area) const { return area.topLeft() - QPoint(edge_, edge_); }

std::vector<QImage> ChartTiles::TilesOfCanvas(int column, int count, int row, const QImage& canvas) const {
  const QPoint canvasOrigin = CanvasOrigin(RunArea(column, count, row));
  std::vector<QImage> tiles;
  for (int i = 0; i < count; ++i) {
    const QRect area = TileArea(column + i, row);
    QImage tile = canvas.copy(area.translated(-canvasOrigin));
    for (const Overlay& overlay : xors_)
      XorPixels(tile, overlay.Area.intersected(area).translated(-area.topLeft()), overlay.Mask);
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::vector<QImage> ChartTiles::PaintTiles(int column, int count, int row, const Paint& paint) const {
  const QRect area = RunArea(column, count, row);
  QImage canvas = BlankCanvas(area);
  paint(canvas, CanvasOrigin(area));
  return TilesOfCanvas(column, count, row, canvas);
}

void ChartTiles::Keep(int column, int row, QImage tile) {
  const uint64_t key = TileKey(column, row);
  if (int(tiles_.size()) >= kCachedTiles) {
    tiles_.erase(uses_.back());
    uses_.pop_back();
  }
  uses_.push_front(key);
  tiles_[key] = {std::move(tile), uses_.begin()};
}

void ChartTiles::PaintMissing(int column, int count, int row) {
  const auto held = [&](int c) { return tiles_.count(TileKey(c, row)) != 0; };
  int first = column, last = column + count - 1;
  while (first <= last && held(first)) ++first;
  while (last >= first && held(last)) --last;
  if (first > last) return;
  const QRect area = RunArea(first, last - first + 1, row);
  QImage canvas = BlankCanvas(area);
  // Tiles whose painting fails keep what they got, as a picture painted at once would; the tiles
  // held already stay as they are.
  const auto keep = [&] {
    std::vector<QImage> tiles = TilesOfCanvas(first, last - first + 1, row, canvas);
    for (int c = first; c <= last; ++c)
      if (!held(c)) Keep(c, row, std::move(tiles[c - first]));
  };
  try {
    paint_(canvas, CanvasOrigin(area));
  } catch (...) {
    keep();
    throw;
  }
  keep();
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

template <typename Visit>
void ChartTiles::ForEachTile(const QRect& area, Visit visit) {
  const QRect within = area.intersected(Rect());
  if (within.isEmpty() || !paint_) return;
  const int left = within.left() / kTileSide, right = within.right() / kTileSide;
  for (int row = within.top() / kTileSide; row <= within.bottom() / kTileSide; ++row)
    for (int run = left; run <= right; run += kRunTiles) {
      const int count = std::min(kRunTiles, right - run + 1);
      PaintMissing(run, count, row);
      for (int column = run; column < run + count; ++column)
        visit(TileAt(column, row), TileArea(column, row).intersected(within), TileArea(column, row).topLeft());
    }
}

void ChartTiles::Draw(QPainter& painter, const QRect& area) {
  ForEachTile(area, [&](const QImage& tile, const QRect& part, QPoint tileOrigin) {
    painter.drawImage(part.topLeft(), tile, part.translated(-tileOrigin));
  });
}

void ChartTiles::Prepare(const QRect& area) {
  ForEachTile(area, [](const QImage&, const QRect&, QPoint) {});
}

QImage ChartTiles::Render(const QRect& area) {
  if (area.isEmpty()) return {};
  QImage image = MakeChartImage(area.size());
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.translate(-area.topLeft());
  Draw(painter, area);
  return image;
}

void ChartTiles::Xor(const QRect& area, uint32_t mask) {
  for (auto& [key, tile] : tiles_) {
    const QRect tileArea = TileArea(int(key >> 32), int(key & 0xFFFFFFFFu));
    XorPixels(tile.Image, area.intersected(tileArea).translated(-tileArea.topLeft()), mask);
  }
  const Overlay overlay{area, mask};
  const auto same = std::find(xors_.begin(), xors_.end(), overlay);
  if (same != xors_.end())
    xors_.erase(same);
  else
    xors_.push_back(overlay);
}
