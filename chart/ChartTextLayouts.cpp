#include "ChartTextLayouts.h"

#include <QHashFunctions>
#include <QStringView>

#include <algorithm>

size_t ChartTextLayouts::KeyHash::operator()(const Key& key) const {
  // A long text is hashed by its length and ends: the lookup, made for every tile the text
  // reaches, stays cheap, and the comparison of equal hashes still reads the whole text.
  constexpr qsizetype kEnd = 256;
  const QStringView text = key.Text;
  const QStringView ends[] = {text.first(std::min(kEnd, text.size())), text.last(std::min(kEnd, text.size()))};
  return qHashMulti(0, text.size(), ends[0], ends[1], key.Font, key.Box.width(), key.Box.height(), int(key.Alignment));
}

const ChartTextLayout& ChartTextLayouts::Get(const QFont& font, QSizeF box, Qt::Alignment alignment,
                                             const QString& text) {
  Key key{text, font, box, alignment};
  if (const auto found = held_.find(key); found != held_.end()) {
    uses_.splice(uses_.begin(), uses_, found->second.Use);
    return *found->second.Layout;
  }
  auto layout = std::make_unique<ChartTextLayout>(font, box, alignment, text);
  characters_ += layout->Characters();
  // The newest layout stays, however large.
  while (characters_ > kHeldCharacters && !uses_.empty()) {
    const auto oldest = held_.find(uses_.back());
    characters_ -= oldest->second.Layout->Characters();
    held_.erase(oldest);
    uses_.pop_back();
  }
  uses_.push_front(key);
  Held& held = held_[std::move(key)];
  held.Use = uses_.begin();
  held.Layout = std::move(layout);
  return *held.Layout;
}
