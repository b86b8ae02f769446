#include "TreeCaption.h"

#include <gtest/gtest.h>

namespace {

// Line breaks and runs of blanks fold into single spaces and the ends are trimmed. A result longer
// than 80 UTF-16 units is cut to 79 and given an ellipsis: 40 a, a space and 38 b make 79. An
// emoji at units 79 and 80 cannot be split, so it is dropped whole and only 78 units remain before
// the ellipsis.
TEST(TreeCaption, IsOneLineOfBoundedLength) {
  const QString longName = QString(100, 'x');
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character in two UTF-16 units
  const struct {
    const char* Name;
    QString Input, Caption;
  } rows[] = {
      {"plain", "if ($a > 0)", "if ($a > 0)"},
      {"empty", "", ""},
      {"line breaks of every kind", "return [\r\n  'a' => 1,\n\t'b' => 2\r]", "return [ 'a' => 1, 'b' => 2 ]"},
      {"runs of blanks and blanks at the ends", "  for ($i = 0;    $i < 3; $i++)  ", "for ($i = 0; $i < 3; $i++)"},
      {"exactly the longest", QString(80, 'x'), QString(80, 'x')},
      {"elided", longName, QString(79, 'x') + QChar(0x2026)},
      {"elided after the blanks are folded", QString(40, 'a') + "\r\n    " + QString(40, 'b'),
       QString(40, 'a') + " " + QString(38, 'b') + QChar(0x2026)},
      {"no half character", QString(78, 'x') + emoji + "tail", QString(78, 'x') + QChar(0x2026)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(TreeCaption(row.Input), row.Caption);
  }
}

}  // namespace
