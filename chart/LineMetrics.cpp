/*
 * Keeps line metrics in one process-wide map keyed by the font's key string and the line's text,
 * with one mutex around every keep and find. Keeping counts the characters of lines newly added,
 * and empties the whole map before a line would take that count past the limit.
 */
#include "LineMetrics.h"

#include <QHashFunctions>

#include <mutex>
#include <unordered_map>

namespace {

// At most about this many characters of lines are kept; beyond it all are forgotten and keeping
// starts again.
constexpr qsizetype kKeptCharacters = 8 << 20;

struct Key {
  QString Font, Line;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const { return qHashMulti(0, key.Font, key.Line); }
};

struct Kept {
  std::mutex Lock;
  std::unordered_map<Key, LineMetrics, KeyHash> Metrics;
  qsizetype Characters = 0;
};

Kept& KeptMetrics() {
  // Built on first use; C++ makes that first construction happen once even when threads race to
  // it.
  static Kept kept;
  return kept;
}

}  // namespace

void KeepLineMetrics(const QFont& font, const QString& line, LineMetrics metrics) {
  Kept& kept = KeptMetrics();
  const std::lock_guard lock(kept.Lock);
  // A line longer than the limit is still kept after the clearing, leaving the count above it, so
  // the next keep clears again.
  if (kept.Characters + line.size() > kKeptCharacters) {
    kept.Metrics.clear();
    kept.Characters = 0;
  }
  // Only a new key adds to the count; replacing the metrics of a line already kept leaves it as it
  // was.
  if (kept.Metrics.insert_or_assign(Key{font.key(), line}, metrics).second) kept.Characters += line.size();
}

std::optional<LineMetrics> FindLineMetrics(const QFont& font, const QString& line) {
  Kept& kept = KeptMetrics();
  const std::lock_guard lock(kept.Lock);
  const auto found = kept.Metrics.find(Key{font.key(), line});
  if (found == kept.Metrics.end()) return std::nullopt;
  return found->second;
}
