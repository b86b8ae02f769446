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

QImage ChartTiles::BlankCanvas(int column, int row) const {
  return MakeChartImage(TileArea(column, row).size() + QSize(2 * edge_, 2 * edge_));
}

QPoint ChartTiles::CanvasOrigin(int column, int row) const {
  return TileArea(column, row).topLeft() - QPoint(edge_, edge_);
}

QImage ChartTiles::TileOfCanvas(int column, int row, const QImage& canvas) const {
  const QRect area = TileArea(column, row);
  QImage tile = canvas.copy(edge_, edge_, area.width(), area.height());
  for (const Overlay& overlay : xors_)
    XorPixels(tile, overlay.Area.intersected(area).translated(-area.topLeft()), overlay.Mask);
  return tile;
}

QImage ChartTiles::PaintTile(int column, int row, const Paint& paint) const {
  QImage canvas = BlankCanvas(column, row);
  paint(canvas, CanvasOrigin(column, row));
  return TileOfCanvas(column, row, canvas);
}

const QImage& ChartTiles::TileAt(int column, int row) {
  const uint64_t key = TileKey(column, row);
  if (const auto found = tiles_.find(key); found != tiles_.end()) {
    uses_.splice(uses_.begin(), uses_, found->second.Use);
    return found->second.Image;
  }
  QImage canvas = BlankCanvas(column, row);
  // A tile whose painting fails keeps what it got, as a picture painted at once would.
  const auto keep = [&]() -> const QImage& {
    if (int(tiles_.size()) >= kCachedTiles) {
      tiles_.erase(uses_.back());
      uses_.pop_back();
    }
    uses_.push_front(key);
    Tile& tile = tiles_[key];
    tile.Use = uses_.begin();
    tile.Image = TileOfCanvas(column, row, canvas);
    return tile.Image;
  };
  try {
    paint_(canvas, CanvasOrigin(column, row));
  } catch (...) {
    keep();
    throw;
  }
  return keep();
}

template <typename Visit>
void ChartTiles::ForEachTile(const QRect& area, Visit visit) {
  const QRect within = area.intersected(Rect());
  if (within.isEmpty() || !paint_) return;
  for (int row = within.top() / kTileSide; row <= within.bottom() / kTileSide; ++row)
    for (int column = within.left() / kTileSide; column <= within.right() / kTileSide; ++column)
      visit(TileAt(column, row), TileArea(column, row).intersected(within), TileArea(column, row).topLeft());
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
