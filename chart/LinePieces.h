// Where a line too long for Qt's text positions is cut: Qt keeps them in 26.6 fixed point, which
// overflows past about 33 million units, so at the chart font's reference size a line of some
// 200,000 characters cannot be laid out whole. Such a line is laid out piece by piece and the
// pieces' advances are summed in double.
#pragma once

#include <QStringView>

#include <vector>

// Lines up to this many UTF-16 units are laid out whole; longer ones in pieces of at most this
// many. Even glyphs eight ems wide keep a piece within the fixed-point range at the reference size.
inline constexpr qsizetype kLinePieceCharacters = 8192;

// The widest a laid-out line may be asked to be, in font units: beyond it the fixed-point width
// overflows, and no line of at most kLinePieceCharacters needs more.
inline constexpr double kWidestLaidOutLine = 1 << 24;

// Where line's pieces end: each after at most limit units (unless one grapheme is longer), cut at
// grapheme boundaries, so never inside a surrogate pair or between a character and its marks.
// A line of at most limit units is one piece.
std::vector<qsizetype> LinePieceEnds(QStringView line, qsizetype limit = kLinePieceCharacters);
