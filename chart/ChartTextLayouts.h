// The text layouts of one chart drawing, kept while the drawing lasts so that each box's text is
// laid out once however many parts of it are drawn. Not shared between threads.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "ChartTextLayout.h"

class ChartTextLayouts {
 public:
  // At most about this many characters are held; the least recently drawn layouts go first.
  static constexpr qsizetype kHeldCharacters = 2 << 20;

  // The layout of text in a box of size in font (its reference size) with alignment, made when
  // first asked for.
  const ChartTextLayout& Get(const QFont& font, QSizeF box, Qt::Alignment alignment, const QString& text);

 private:
  struct Key {
    QString Text;
    QFont Font;
    QSizeF Box;
    Qt::Alignment Alignment;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Held {
    std::unique_ptr<ChartTextLayout> Layout;
    std::list<Key>::iterator Use;
  };

  std::unordered_map<Key, Held, KeyHash> held_;
  std::list<Key> uses_;  // most recently used first
  qsizetype characters_ = 0;
};
