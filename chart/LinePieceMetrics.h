// How the pieces of long lines sit on their lines, kept from their measuring: a drawing places a
// long line's pieces from them and lays out only the pieces it shows.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

struct LinePieceMetrics {
  double Advance = 0;  // how far the piece moves the pen
  double Ascent = 0, Descent = 0;
};

// Keeps the metrics of a piece of a long line laid out in font; threads may call it at once.
void KeepLinePieceMetrics(const QFont& font, const QString& piece, LinePieceMetrics metrics);
// The metrics kept for the piece in font, if any.
std::optional<LinePieceMetrics> FindLinePieceMetrics(const QFont& font, const QString& piece);
