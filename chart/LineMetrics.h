// How measured lines sit on their rows, kept from their measuring: a drawing places a text's lines
// from them and lays out only the lines, or pieces of long lines, that it shows.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

struct LineMetrics {
  double Advance = 0;  // how far the line moves the pen
  double Ascent = 0, Descent = 0;
};

// Keeps the metrics of a line (or a piece of a long line) laid out alone, unwrapped, in font;
// threads may call it at once.
void KeepLineMetrics(const QFont& font, const QString& line, LineMetrics metrics);
// The metrics kept for the line in font, if any.
std::optional<LineMetrics> FindLineMetrics(const QFont& font, const QString& line);
