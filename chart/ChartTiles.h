// A chart's picture as square tiles painted from its layout when first needed and kept in a bounded
// cache: a window shows a small part of a chart of any size, and memory follows what is shown, not
// the chart.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

class ChartTiles {
 public:
  // Paints the chart onto canvas, white when called, whose top-left pixel is the chart's pixel at
  // origin.
  using Paint = std::function<void(QImage& canvas, QPoint origin)>;
  // Makes a painter of the chart that shares nothing it changes (what it keeps between canvases)
  // with the others it makes, so that threads can paint at once, each with its own.
  using MakePaint = std::function<Paint()>;

  static constexpr int kTileSide = 256;
  static constexpr int kCachedTiles = 256;  // 64 MiB
  // The most tiles of a row painted on one canvas: a figure pays its whole size on every canvas it
  // crosses (a long slanted line is rasterized along all of its length), so neighbouring tiles are
  // painted together.
  static constexpr int kRunTiles = 32;

  // Starts a chart of size with nothing painted yet, painted by a painter of makePaint's (the chart
  // and what makePaint reads stay unchanged while the picture lasts); the cache and the XOR areas
  // are emptied. Each canvas of tiles is painted with edgePixels round it, at least 4, which are
  // then dropped: the painter draws what the device cuts a little differently (a glyph, the
  // antialiasing of the pixels at an edge), so the edge must be as wide as the largest glyph.
  // Throws std::runtime_error, leaving the picture as it was, for a size that is not positive or
  // too large to address.
  void Reset(QSize size, MakePaint makePaint, int edgePixels = 4);

  bool isNull() const { return !paint_; }
  QSize size() const { return size_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  QRect Rect() const { return QRect(QPoint(0, 0), size_); }

  // Draws the chart's pixels within area (chart coordinates) with painter, at the same coordinates.
  // A tile whose painting throws keeps what it got, and the error goes to the caller once.
  void Draw(QPainter& painter, const QRect& area);
  // Paints the tiles within area that are not painted yet, so that an error shows now.
  void Prepare(const QRect& area);
  // The chart's pixels within area as an image of area's size (white outside the chart); a null
  // image for an empty area.
  QImage Render(const QRect& area);
  // The whole chart as one image, for charts small enough to hold.
  QImage Whole() { return Render(Rect()); }
  // XORs the pixels within area with mask, in the tiles painted now and in those painted later; a
  // second identical XOR cancels the first.
  void Xor(const QRect& area, uint32_t mask);

  // How many tiles are held: the cache's bound, whatever the chart's size.
  int CachedTileCount() const { return int(tiles_.size()); }

  // The chart's tiles in columns and rows, and the chart pixels of one.
  int Columns() const { return (width() + kTileSide - 1) / kTileSide; }
  int Rows() const { return (height() + kTileSide - 1) / kTileSide; }
  QRect TileArea(int column, int row) const;
  // A painter of the chart of its own, for a thread that paints tiles with PaintTiles.
  Paint NewPaint() const { return makePaint_(); }
  // The pixels of count tiles of row from column on (at most kRunTiles), XOR areas included, painted
  // afresh on one canvas with paint and not kept: threads may call it at once, each with a painter
  // of its own, while the picture does not change.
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

  // The chart pixels of count tiles of row from column on.
  QRect RunArea(int column, int count, int row) const;
  // A white canvas of the chart's area with the edge round it, and the chart pixel of its top-left
  // pixel.
  QImage BlankCanvas(const QRect& area) const;
  QPoint CanvasOrigin(const QRect& area) const;
  // The pixels of count tiles of row from column on of a canvas painted for their area, XOR areas
  // included.
  std::vector<QImage> TilesOfCanvas(int column, int count, int row, const QImage& canvas) const;
  // Paints the tiles among count of row from column on that are not held, on one canvas, and holds
  // them.
  void PaintMissing(int column, int count, int row);
  void Keep(int column, int row, QImage tile);
  const QImage& TileAt(int column, int row);
  template <typename Visit>
  void ForEachTile(const QRect& area, Visit visit);

  QSize size_;
  MakePaint makePaint_;
  Paint paint_;  // the cache's
  int edge_ = 4;
  std::unordered_map<uint64_t, Tile> tiles_;
  std::list<uint64_t> uses_;  // most recently used first
  std::vector<Overlay> xors_;
};
