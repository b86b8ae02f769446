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

uint64_t TileKey(int column, int row) { return uint64_t(uint32_t(column)) << 32 | uint32_t(row); }

// A logical coordinate in device pixels at ratio, taken down or up to a whole one, within reach.
int DevicePixels(double logical, double ratio, bool up) {
  const double device = logical * ratio;
  return int(std::clamp(up ? std::ceil(device) : std::floor(device), double(-kMaxChartSide), double(kMaxChartSide)));
}

// The device pixels that the logical pixels of area touch at ratio.
QRect CoveringDevicePixels(const QRect& area, double ratio) {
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
  if (ratio == ratio_) return;
  ratio_ = ratio;
  tiles_.clear();
  uses_.clear();
}

int ChartTiles::TileSide(double ratio) { return std::max(16, int(std::lround(kTileSide * ratio))); }

QRect ChartTiles::DeviceRect(double ratio) const {
  return QRect(0, 0, DevicePixels(size_.width(), ratio, true), DevicePixels(size_.height(), ratio, true));
}

QRect ChartTiles::TileArea(int column, int row, double ratio) const {
  const int side = TileSide(ratio);
  return QRect(column * side, row * side, side, side).intersected(DeviceRect(ratio));
}

QImage ChartTiles::PaintTile(int column, int row, double ratio, const Paint& paint, std::exception_ptr& error) const {
  const QRect area = TileArea(column, row, ratio);
  const int edge = DevicePixels(edge_, ratio, true);
  QImage canvas = MakeChartImage(area.size() + QSize(2 * edge, 2 * edge));
  canvas.setDevicePixelRatio(ratio);
  try {
    paint(canvas, area.topLeft() - QPoint(edge, edge));
  } catch (...) {
    error = std::current_exception();
  }
  // A tile whose painting fails keeps what it got, as a picture painted at once would.
  QImage tile = canvas.copy(edge, edge, area.width(), area.height());
  tile.setDevicePixelRatio(1);
  for (const Overlay& overlay : xors_)
    XorPixels(tile, DeviceArea(overlay.Area, ratio).intersected(area).translated(-area.topLeft()), overlay.Mask);
  return tile;
}

QImage ChartTiles::PaintTile(int column, int row, const Paint& paint) const {
  std::exception_ptr error;
  QImage tile = PaintTile(column, row, 1, paint, error);
  if (error) std::rethrow_exception(error);
  return tile;
}

const QImage& ChartTiles::TileAt(int column, int row) {
  const uint64_t key = TileKey(column, row);
  if (const auto found = tiles_.find(key); found != tiles_.end()) {
    uses_.splice(uses_.begin(), uses_, found->second.Use);
    return found->second.Image;
  }
  std::exception_ptr error;
  QImage painted = PaintTile(column, row, ratio_, paint_, error);
  const int side = TileSide(ratio_);
  if (int(tiles_.size()) >= std::max(1, kCachedTiles * kTileSide / side * kTileSide / side)) {
    tiles_.erase(uses_.back());
    uses_.pop_back();
  }
  uses_.push_front(key);
  Tile& tile = tiles_[key];
  tile.Use = uses_.begin();
  tile.Image = std::move(painted);
  if (error) std::rethrow_exception(error);
  return tile.Image;
}

template <typename TileAtFunction, typename Visit>
void ChartTiles::ForEachTile(const QRect& deviceArea, double ratio, TileAtFunction tileAt, Visit visit) {
  const QRect within = deviceArea.intersected(DeviceRect(ratio));
  if (within.isEmpty() || !paint_) return;
  const int side = TileSide(ratio);
  for (int row = within.top() / side; row <= within.bottom() / side; ++row)
    for (int column = within.left() / side; column <= within.right() / side; ++column) {
      const QRect tileArea = TileArea(column, row, ratio);
      visit(tileAt(column, row), tileArea.intersected(within), tileArea.topLeft());
    }
}

void ChartTiles::Draw(QPainter& painter, const QRect& area) {
  const SavedPainterState saved(painter);
  EnterChartDevicePixels(painter);
  ForEachTile(
      CoveringDevicePixels(area, ratio_), ratio_, [this](int column, int row) { return TileAt(column, row); },
      [&](const QImage& tile, const QRect& part, QPoint tileOrigin) {
        painter.drawImage(part.topLeft(), tile, part.translated(-tileOrigin));
      });
}

void ChartTiles::Prepare(const QRect& area) {
  ForEachTile(
      CoveringDevicePixels(area, ratio_), ratio_, [this](int column, int row) { return TileAt(column, row); },
      [](const QImage&, const QRect&, QPoint) {});
}

QImage ChartTiles::Render(const QRect& area) {
  if (area.isEmpty()) return {};
  // Tiles of another ratio than 1 are not kept: the cache holds what the screen shows.
  const auto tileAt = [this](int column, int row) {
    return ratio_ == 1 ? TileAt(column, row) : PaintTile(column, row, paint_);
  };
  QImage image = MakeChartImage(area.size());
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  ForEachTile(area, 1, tileAt, [&](const QImage& tile, const QRect& part, QPoint tileOrigin) {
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
  const auto same = std::find(xors_.begin(), xors_.end(), overlay);
  if (same != xors_.end())
    xors_.erase(same);
  else
    xors_.push_back(overlay);
}
