// What the NS chart walk draws on: the screen or an export. One primitive per element, in drawing
// order.
#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <initializer_list>

#include "ScaledSizes.h"
#include "XmlDoc.h"

struct NSTarget {
  NSTarget(const ScaledSizes& sizes, uint8_t language) : Sizes(sizes), Language(language) {}
  virtual ~NSTarget() = default;

  ScaledSizes Sizes;
  uint8_t Language;
  int Kind = 0;  // of the node whose figure is being drawn

  // One open polyline through the points.
  virtual void Lines(std::initializer_list<QPointF> points) = 0;
  // A label centred in the rectangle (x, y, w, h).
  virtual void Label(const QString& text, double x, double y, double w, double h) = 0;
  // The rectangle (x, y, w, h) holding text.
  virtual void Box(const QString& text, double x, double y, double w, double h) = 0;
  // The width of the yes column of an if: its first child's W as a whole number.
  virtual int YesWidth(XmlNode ifNode) = 0;
};
