#include "TextMeasure.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <algorithm>

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

TextSize FixedTextMeasurer::Measure(std::string_view text) const {
  std::vector<std::string> lines = SplitTextLines(text);
  if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) lines.emplace_back();
  size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return {double(widest) * charWidth_ * pixelSize_, double(lines.size()) * lineHeight_ * pixelSize_};
}

namespace {

class QtTextMeasurer : public TextMeasurer {
 public:
  QtTextMeasurer() : metrics_(font_) {}

  void SetFont(const std::string& face, double pixelSize) override {
    QFont font(QString::fromStdString(face));
    if (!QFontInfo(font).exactMatch() && !QFontDatabase::families().contains(font.family()))
      font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    font_ = font;
    metrics_ = QFontMetricsF(font_);
  }

  // Union of the tight ink rectangles of the lines, each line one line spacing below the last.
  TextSize Measure(std::string_view text) const override {
    std::vector<std::string> lines = SplitTextLines(text);
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) lines.emplace_back();
    double left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (size_t i = 0; i < lines.size(); ++i) {
      QRectF ink = metrics_.tightBoundingRect(QString::fromUtf8(lines[i].data(), qsizetype(lines[i].size())));
      if (ink.isEmpty()) continue;
      ink.translate(0, double(i) * metrics_.lineSpacing());
      if (!any) {
        left = ink.left(), right = ink.right(), top = ink.top(), bottom = ink.bottom();
        any = true;
      } else {
        left = std::min(left, ink.left()), right = std::max(right, ink.right());
        top = std::min(top, ink.top()), bottom = std::max(bottom, ink.bottom());
      }
    }
    return any ? TextSize{right - left, bottom - top} : TextSize{};
  }

 private:
  QFont font_;
  QFontMetricsF metrics_;
};

}  // namespace

std::unique_ptr<TextMeasurer> MakeQtTextMeasurer() { return std::make_unique<QtTextMeasurer>(); }
