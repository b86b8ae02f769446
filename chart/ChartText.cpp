/*
 * Turns structure-XML text into display strings and draws it in a rectangle. The painter is moved
 * and scaled into the font's reference units and clipped to the box. A layout fetched from
 * ChartTextLayouts then draws only the part that reaches the device.
 */
#include "ChartText.h"

#include <string>

#include "KindCaptions.h"

QString ChartDisplayText(std::string_view text) {
  // One pass over the bytes: a long code text is converted for every tile it reaches.
  std::string lines(text.size(), '\0');
  size_t length = 0;
  // A CR directly followed by LF is dropped and a lone CR becomes LF, so "a\r\nb\rc\n" becomes
  // "a\nb\nc\n"; only that one final LF is trimmed.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r')
      lines[length++] = text[i];
    else if (i + 1 == text.size() || text[i + 1] != '\n')
      lines[length++] = '\n';
  }
  if (length > 0 && lines[length - 1] == '\n') --length;
  return QString::fromUtf8(lines.data(), qsizetype(length));
}

QString ChartNodeText(XmlNode node, const char* name) { return ChartDisplayText(AttrText(node, name)); }

QString ChartKindCaption(int kind, uint8_t language) { return QString::fromStdString(ModeToKindName(kind, language)); }

QRectF EnterChartTextBox(QPainter& painter, const ChartFont& font, const QRectF& rect) {
  const double factor = font.Factor();
  // Translating before scaling keeps rect's corner in the caller's units; with factor 0.5, a rect
  // 100 wide gives a box 200 units wide.
  painter.translate(rect.topLeft());
  painter.scale(factor, factor);
  const QRectF box(0, 0, rect.width() / factor, rect.height() / factor);
  painter.setClipRect(box, Qt::IntersectClip);
  return box;
}

void DrawChartText(QPainter& painter, const ChartFont& font, const QRectF& rect, Qt::Alignment alignment,
                   const QString& text, ChartTextLayouts& layouts) {
  if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0) return;
  // EnterChartTextBox changes the transform and the clip; the save and restore keep those changes
  // from reaching the caller.
  painter.save();
  const QRectF box = EnterChartTextBox(painter, font, rect);
  // The device rectangle is mapped back through the full transform and cut to the box, so the
  // layout learns which part of its box is painted.
  const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
  const QRectF visible = painter.deviceTransform().inverted().mapRect(device).intersected(box);
  if (!visible.isEmpty()) layouts.Get(font.Reference, box.size(), alignment, text).Draw(painter, visible);
  painter.restore();
}
