#include "ChartRows.h"

#include <algorithm>
#include <limits>

#include "ChartNodes.h"

namespace {

constexpr double kPenReach = 3;

}  // namespace

ChartRowIndex::ChartRowIndex(XmlNode top) { Index(top); }

ChartRowIndex::Span ChartRowIndex::Index(XmlNode node) {
  Span span{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  // A node without a whole layout is not drawn; nodes below it may keep one from an earlier drawing,
  // which only widens the span.
  if (HasAttr(node, "Y") && HasAttr(node, "H") && HasAttr(node, "W") && AttrReal(node, "W") != -1) {
    const double y = AttrReal(node, "Y");
    span = {y - kPenReach, y + AttrReal(node, "H") + kPenReach};
  }
  for (XmlNode child = FirstElement(node); child; child = NextElement(child)) {
    const Span below = Index(child);
    span = {std::min(span.top, below.top), std::max(span.bottom, below.bottom)};
  }
  spans_[node.internal_object()] = span;
  return span;
}

bool ChartRowIndex::Reach(XmlNode node, double top, double bottom) const {
  const auto found = spans_.find(node.internal_object());
  return found == spans_.end() || (found->second.top < bottom && found->second.bottom > top);
}
