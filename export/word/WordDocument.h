// A Word document in the manner of Word's automation interface, as far as the chart exports use
// it: the whole-range font size, the paragraph that anchors the shapes, AutoShapes and polylines
// with their text frames, lines and fills, grouping, and saving as a .docx package. Values that
// Word would refuse (a negative size, a number that is not finite, a polyline of fewer than two
// points) throw WordError; what the caller leaves unset keeps Word's defaults.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace word {

struct WordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The smallest font size Word takes, in points.
inline constexpr double kMinFontSize = 1;

// The AutoShape types the exports add (Word's msoAutoShapeType values).
enum class AutoShapeType {
  FlowchartProcess = 61,
  FlowchartDecision = 63,
  FlowchartPredefinedProcess = 65,
  FlowchartTerminator = 69,
};

enum class ParagraphAlignment { Left, Center };

struct WordPoint {
  double X = 0;
  double Y = 0;
};

// A range of the document; the exports use the one paragraph of a new document as the anchor.
struct WordRange {
  int Paragraph = 1;
};

class WordFont {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // In points, from 1 to 1638.
  double Size() const { return size_; }
  void SetSize(double points);
  // A toolkit colour value (TColor), as Word's font colour takes it.
  int32_t Color() const { return color_; }
  void SetColor(int32_t color) { color_ = color; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

 private:
  std::string name_;  // empty: the document's font
  double size_ = 11;
  int32_t color_ = 0;
  bool bold_ = false;
};

class WordTextFrame {
 public:
  const std::string& Text() const { return text_; }
  // Line breaks (CR LF, CR or LF) separate paragraphs.
  void SetText(std::string text) { text_ = std::move(text); }
  WordFont& Font() { return font_; }
  const WordFont& Font() const { return font_; }
  // Inner margins in points.
  double MarginLeft() const { return marginLeft_; }
  double MarginTop() const { return marginTop_; }
  double MarginRight() const { return marginRight_; }
  double MarginBottom() const { return marginBottom_; }
  void SetMarginLeft(double points);
  void SetMarginTop(double points);
  void SetMarginRight(double points);
  void SetMarginBottom(double points);
  ParagraphAlignment Alignment() const { return alignment_; }
  void SetAlignment(ParagraphAlignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  WordFont font_;
  double marginLeft_ = 7.2, marginTop_ = 3.6, marginRight_ = 7.2, marginBottom_ = 3.6;
  ParagraphAlignment alignment_ = ParagraphAlignment::Left;
};

class WordLineFormat {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

 private:
  bool visible_ = true;  // a thin black outline
};

class WordFillFormat {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // 0 (opaque) to 1 (clear).
  double Transparency() const { return transparency_; }
  void SetTransparency(double transparency);

 private:
  bool visible_ = true;  // a white fill
  double transparency_ = 0;
};

class WordShape {
 public:
  enum class Kind { AutoShape, Polyline, Group };

  Kind ShapeKind() const { return kind_; }
  // The AutoShape type; meaningful for AutoShapes only.
  AutoShapeType Type() const { return type_; }
  // The bounding rectangle in points.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  // The points of a polyline, in points.
  const std::vector<WordPoint>& Vertices() const { return vertices_; }
  // The shapes of a group, in their order.
  const std::vector<WordShape>& GroupItems() const { return items_; }

  WordTextFrame& TextFrame() { return textFrame_; }
  const WordTextFrame& TextFrame() const { return textFrame_; }
  WordLineFormat& Line() { return line_; }
  const WordLineFormat& Line() const { return line_; }
  WordFillFormat& Fill() { return fill_; }
  const WordFillFormat& Fill() const { return fill_; }

 private:
  friend class WordShapes;
  Kind kind_ = Kind::AutoShape;
  AutoShapeType type_ = AutoShapeType::FlowchartProcess;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<WordPoint> vertices_;
  std::vector<WordShape> items_;
  WordTextFrame textFrame_;
  WordLineFormat line_;
  WordFillFormat fill_;
};

// The document's drawing layer; later shapes lie on top of earlier ones.
class WordShapes {
 public:
  WordShape& AddShape(AutoShapeType type, double left, double top, double width, double height,
                      const WordRange& anchor);
  // A polyline through the points, without fill; a closed outline repeats its first point.
  WordShape& AddPolyline(const std::vector<WordPoint>& points, const WordRange& anchor);
  int Count() const { return int(shapes_.size()); }
  // The shape at a 1-based index, as Word counts.
  WordShape& Item(int index);
  const WordShape& Item(int index) const;
  // Selects every shape, then replaces the selection by one group shape (at least two shapes).
  void SelectAll();
  void GroupSelection();

 private:
  std::vector<WordShape> shapes_;
  bool allSelected_ = false;
};

class WordDocument {
 public:
  // The font size of the whole range, in points (1 to 1638).
  double ContentFontSize() const { return contentFontSize_; }
  void SetContentFontSize(double points);
  // The range of the document's paragraph (a new document has exactly one).
  WordRange ParagraphRange() const { return {}; }
  WordShapes& Shapes();
  const WordShapes& Shapes() const { return shapes_; }
  // Writes the document as a .docx package; throws ExportError when the file cannot be written.
  void SaveAs(const std::string& fileName) const;
  // After Close the document takes no more changes.
  void Close() { closed_ = true; }

 private:
  double contentFontSize_ = 11;
  WordShapes shapes_;
  bool closed_ = false;
};

}  // namespace word
