#include "ChartArea.h"

#include "ChartNodes.h"

ChartAreaIndex::ChartAreaIndex(XmlNode top, double axis, double reach) : axis_(axis), reach_(reach) { Index(top); }

QRectF ChartAreaIndex::Index(XmlNode node) {
  QRectF span;
  // A node without a whole layout is not drawn; nodes below it may keep one from an earlier drawing,
  // which only widens the span.
  if (HasAttr(node, "X") && HasAttr(node, "Y") && HasAttr(node, "H") && HasAttr(node, "W") &&
      AttrReal(node, "W") != -1) {
    const double e = HasAttr(node, "E") ? AttrReal(node, "E") : 0;
    const double left = AttrReal(node, "X") - axis_ - e;
    span = QRectF(left, AttrReal(node, "Y"), e + AttrReal(node, "W"), AttrReal(node, "H"))
               .normalized()
               .adjusted(-reach_, -reach_, reach_, reach_);
  }
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) {
    const QRectF below = Index(child);
    span = span.isNull() ? below : below.isNull() ? span : span.united(below);
  }
  spans_[node.internal_object()] = span;
  return span;
}

bool ChartAreaIndex::Reach(XmlNode node, const QRectF& area) const {
  const auto found = spans_.find(node.internal_object());
  return found == spans_.end() || found->second.intersects(area);
}
