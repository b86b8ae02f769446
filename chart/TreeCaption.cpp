#include "TreeCaption.h"

QString TreeCaption(const QString& name) {
  QString caption = name.simplified();
  if (caption.size() <= kMaxTreeCaptionLength) return caption;
  qsizetype keep = kMaxTreeCaptionLength - 1;
  // Never keep half of a surrogate pair.
  if (caption.at(keep).isLowSurrogate()) --keep;
  caption.truncate(keep);
  return caption + QChar(0x2026);
}
