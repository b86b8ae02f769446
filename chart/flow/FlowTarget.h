// What the flowchart walk draws on: the screen canvas or an export. The walk sets the current
// values of the node it draws and calls one primitive per figure part, in drawing order.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <initializer_list>

#include "ScaledSizes.h"

enum class ArrowDirection { Down, Up };
// The kinds of DrawFlowTryShape: the TRY head, a CATCH or FINALLY head, the TRY END.
enum class TryShape { Head = 0, Part = 1, End = 2 };

struct FlowTarget {
  FlowTarget(const ScaledSizes& sizes, uint8_t language) : Sizes(sizes), Language(language) {}
  virtual ~FlowTarget() = default;

  ScaledSizes Sizes;
  uint8_t Language;  // C and C++ (2, 4) draw the switch's fall-through

  double X = 0, Y = 0, W = 0, H = 0, E = 0;  // the node being drawn

  // An open polyline through the points (a closed figure repeats its first point).
  virtual void Lines(std::initializer_list<QPointF> points) = 0;
  // The FOR shape's outline, filled where the target fills.
  virtual void ForShape(std::initializer_list<QPointF> points) = 0;
  // An arrowhead marking the line drawn just before it.
  virtual void Arrow(ArrowDirection direction, QPointF at) = 0;
  // The down arrow whose tip is the foot of a switch case column.
  virtual void CaseFootArrow(double x, double foot) = 0;
  // The decision 2 BW × 2 BH with top vertex (x, y) and its text.
  virtual void Decision(const QString& text, double x, double y) = 0;
  // The box of the current node with top centre (x, y), its text and optional side bars.
  virtual void Box(const QString& text, bool sideBars, double x, double y) = 0;
  // The code box from (x - BW, y), w × h, with the statement text.
  virtual void CodeText(const QString& text, double x, double y, double w, double h) = 0;
  // A label in rect (the FOR header's text).
  virtual void Caption(const QString& text, const QRectF& rect) = 0;
  // A TRY head, a CATCH or FINALLY head (with a bar when set) or the TRY END of the current node.
  virtual void Try(const QString& text, bool bar, TryShape shape) = 0;

  // The top of a TRY shape of the current node: the TRY END closes the node, the others open it.
  double TryTop(TryShape shape) const { return shape == TryShape::End ? Y + H - Sizes.BH - Sizes.SV : Y; }
};
