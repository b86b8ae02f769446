// Whether bytes that are not UTF-8 are Chinese text (GBK or GB18030) rather than text in a
// single-byte Western code page.
#pragma once

#include <string_view>

// The rule, over the sequences GB18030 would read:
// - every byte fits GB18030's structure: ASCII, a pair (lead 81-FE, trail 40-7E or 80-FE) or a
//   four-byte sequence (81-FE, 30-39, 81-FE, 30-39); otherwise the text is not Chinese;
// - the text is Chinese when it holds a pair whose two bytes both lie in A1-FE (where GB2312 puts
//   its characters and punctuation), unless ASCII letters stand right before and right after that
//   pair, as with two accented letters inside a Latin word ("ação": E7 E3 between "a" and "o");
// - other pairs (GBK's extensions, such as 镕, E9 46) and four-byte sequences are read with the
//   rest, but alone do not make the text Chinese: an accented Latin letter followed by an ASCII
//   letter looks the same ("é" + "n" = E9 6E).
// So it misreads GBK text that uses only characters beyond GB2312 (as Windows-1252), Chinese
// written only between ASCII letters ("a中b", as Windows-1252), and Latin text in which no accented
// letter stands before a space, a digit or punctuation below "@" and two accented characters meet
// at a word's edge ("Olá»": E1 BB, as Chinese).
bool ReadsAsChineseText(std::string_view bytes);
