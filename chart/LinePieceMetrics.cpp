/*
 * A second process-wide store, for pieces of long lines: a map from font key and piece text to
 * metrics, behind one mutex. A keep that would take the count of kept characters past 16 << 20
 * (16,777,216) forgets every piece first.
 */
#include "LinePieceMetrics.h"

#include <QHashFunctions>

#include <mutex>
#include <unordered_map>

namespace {

// At most about this many characters of pieces are kept; beyond it all are forgotten and keeping
// starts again.
constexpr qsizetype kKeptCharacters = 16 << 20;

struct Key {
  QString Font, Piece;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const { return qHashMulti(0, key.Font, key.Piece); }
};

struct Kept {
  std::mutex Lock;
  std::unordered_map<Key, LinePieceMetrics, KeyHash> Metrics;
  qsizetype Characters = 0;
};

Kept& KeptMetrics() {
  // Constructed once, on first call, however many threads call at once.
  static Kept kept;
  return kept;
}

}  // namespace

void KeepLinePieceMetrics(const QFont& font, const QString& piece, LinePieceMetrics metrics) {
  Kept& kept = KeptMetrics();
  const std::lock_guard lock(kept.Lock);
  // The check runs before the insert, so after a clearing the count restarts at this piece's size
  // alone.
  if (kept.Characters + piece.size() > kKeptCharacters) {
    kept.Metrics.clear();
    kept.Characters = 0;
  }
  // Overwriting an already kept piece adds nothing, so the count tracks distinct keys only.
  if (kept.Metrics.insert_or_assign(Key{font.key(), piece}, metrics).second) kept.Characters += piece.size();
}

std::optional<LinePieceMetrics> FindLinePieceMetrics(const QFont& font, const QString& piece) {
  Kept& kept = KeptMetrics();
  const std::lock_guard lock(kept.Lock);
  const auto found = kept.Metrics.find(Key{font.key(), piece});
  if (found == kept.Metrics.end()) return std::nullopt;
  return found->second;
}
