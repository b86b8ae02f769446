// A chart's picture as square tiles painted from its layout when first needed and kept in a bounded
// cache: a window shows a small part of a chart of any size, and memory follows what is shown, not
// the chart. The chart's size, the areas asked for and the XOR areas are in logical pixels; the
// tiles are painted at a device pixel ratio, the screen's, so the chart is as sharp as the screen
// allows, and cut from the chart's device pixels, so they join without a seam at any ratio.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

class ChartTiles {
 public:
  // Paints the chart onto canvas, white when called, whose top-left pixel is the chart's device
  // pixel at origin at the canvas's device pixel ratio (CanvasArea gives the chart area it covers).
  using Paint = std::function<void(QImage& canvas, QPoint origin)>;
  // Makes a painter of the chart that shares nothing it changes (what it keeps between canvases)
  // with the others it makes, so that threads can paint at once, each with its own.
  using MakePaint = std::function<Paint()>;

  // A tile covers kTileSide logical pixels across: kTileSide × ratio device pixels, rounded, so a
  // tile's painting costs at any ratio what it does at 1 but for its pixels.
  static constexpr int kTileSide = 256;
  static constexpr int kCachedTiles = 256;  // at ratio 1; at any ratio as many as fill 64 MiB
  // The most tiles of a row painted on one canvas (fewer where the cache holds fewer): a figure pays
  // its whole size on every canvas it crosses (a long slanted line is rasterized along all of its
  // length), so neighbouring tiles are painted together.
  static constexpr int kRunTiles = 32;

  // Starts a chart of size with nothing painted yet, painted by a painter of makePaint's (the chart
  // and what makePaint reads stay unchanged while the picture lasts); the cache and the XOR areas
  // are emptied. Each canvas of tiles is painted with edgePixels (logical) round it, at least 4,
  // which are then dropped: the painter draws what the device cuts a little differently (a glyph,
  // the antialiasing of the pixels at an edge), so the edge must be as wide as the largest glyph.
  // Throws std::runtime_error, leaving the picture as it was, for a size that is not positive or
  // too large to address.
  void Reset(QSize size, MakePaint makePaint, int edgePixels = 4);
  // Paints the tiles from now on at ratio device pixels to a logical one (1 until set; at least
  // 1/64); a new ratio empties the cache, and the chart and its XOR areas stay.
  void SetRatio(double ratio);
  double Ratio() const { return ratio_; }

  bool isNull() const { return !paint_; }
  QSize size() const { return size_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  QRect Rect() const { return QRect(QPoint(0, 0), size_); }

  // Draws the chart within area (chart coordinates) with painter, one tile pixel to each device
  // pixel, where the painter puts the chart (taken to whole device pixels). A tile whose painting
  // throws keeps what it got, and the error goes to the caller once.
  void Draw(QPainter& painter, const QRect& area);
  // Paints the tiles within area that are not painted yet, so that an error shows now.
  void Prepare(const QRect& area);
  // The chart's pixels within area at ratio 1, whatever the tiles' ratio, as an image of area's
  // size (white outside the chart); a null image for an empty area.
  QImage Render(const QRect& area);
  // The whole chart as one image at ratio 1, for charts small enough to hold.
  QImage Whole() { return Render(Rect()); }
  // XORs the pixels within area with mask, in the tiles painted now and in those painted later, on
  // the device pixels DeviceArea gives it; a second identical XOR cancels the first.
  void Xor(const QRect& area, uint32_t mask);

  // How many tiles are held: at most the cache's bound, whatever the chart's size.
  int CachedTileCount() const { return int(tiles_.size()); }

  // The chart's tiles at ratio 1 in columns and rows, and the chart pixels of one.
  int Columns() const { return (width() + kTileSide - 1) / kTileSide; }
  int Rows() const { return (height() + kTileSide - 1) / kTileSide; }
  QRect TileArea(int column, int row) const { return TileArea(column, row, 1); }
  // A painter of the chart of its own, for a thread that paints tiles with PaintTiles.
  Paint NewPaint() const { return makePaint_(); }
  // The pixels at ratio 1 of count tiles of row from column on (at most kRunTiles), XOR areas
  // included, painted afresh on one canvas with paint and not kept: threads may call it at once,
  // each with a painter of its own, while the picture does not change.
  std::vector<QImage> PaintTiles(int column, int count, int row, const Paint& paint) const;

 private:
  struct Tile {
    QImage Image;
    std::list<uint64_t>::iterator Use;
  };
  struct Overlay {
    QRect Area;
    uint32_t Mask;
    bool operator==(const Overlay&) const = default;
  };

  // The side of a tile in device pixels at ratio.
  static int TileSide(double ratio);
  // How many tiles the cache holds at ratio, and how many of a row one canvas paints.
  static int CacheBound(double ratio);
  static int RunTiles(double ratio);
  // The chart's device pixels at ratio.
  QRect DeviceRect(double ratio) const;
  // The device pixels of a tile at ratio, and of count tiles of row from column on.
  QRect TileArea(int column, int row, double ratio) const;
  QRect RunArea(int column, int count, int row, double ratio) const;
  // Count tiles of row from column on painted at ratio on one canvas by paint, with the XOR areas;
  // an error in their painting goes to error.
  std::vector<QImage> PaintRun(int column, int count, int row, double ratio, const Paint& paint,
                               std::exception_ptr& error) const;
  void Keep(int column, int row, QImage tile);
  // Paints the tiles among count of row from column on that are not held, on one canvas at the
  // tiles' ratio, and holds them; an error in their painting goes to the caller once they are held.
  void PaintMissing(int column, int count, int row);
  // A tile at the tiles' ratio, from the cache or painted and kept.
  const QImage& TileAt(int column, int row);
  // Count tiles of row from column on at the tiles' ratio, from the cache or painted and kept.
  std::vector<QImage> HeldRun(int column, int count, int row);
  // Visits, for each tile of the grid at ratio within deviceArea, the tile that runOf(column, count,
  // row) gives for the run of at most RunTiles(ratio) tiles of a row it is in, the part of
  // deviceArea on it and its top-left device pixel.
  template <typename RunOf, typename Visit>
  void ForEachTile(const QRect& deviceArea, double ratio, RunOf runOf, Visit visit);

  QSize size_;
  MakePaint makePaint_;
  Paint paint_;  // the cache's
  int edge_ = 4;
  double ratio_ = 1;
  std::unordered_map<uint64_t, Tile> tiles_;
  std::list<uint64_t> uses_;  // most recently used first
  std::vector<Overlay> xors_;
};
