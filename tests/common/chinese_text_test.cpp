/*
 * Checks ReadsAsChineseText, which judges raw bytes as GB-encoded Chinese or as single-byte Latin
 * text. A lead byte left at the end and a trail byte of 7F do not form a pair. A lone pair beyond
 * GB2312 is not enough, and neither is Chinese seen only between ASCII letters. Accented letters
 * meeting at a word's edge do read as Chinese.
 */
#include "ChineseText.h"

#include <gtest/gtest.h>

#include <string>

TEST(ChineseText, GbPairsAgainstAccentedLatinLetters) {
  struct Case {
    const char* Name;
    std::string Bytes;
    bool Chinese;
  } cases[] = {
      {"ASCII only", "<?php echo 1;\n", false},
      {"GB2312 Chinese", "// \xD6\xD0\xCE\xC4\xD7\xA2\xCA\xCD\n", true},                  // 中文注释
      {"Chinese quotes", "$s = \"\xA1\xB0\xCE\xC4\xA1\xB1\";", true},                     // “文”
      {"short comment in an ASCII file", "<?php\n// \xD7\xA2\xCA\xCD\n$a = 1;\n", true},  // 注释
      {"GBK beyond GB2312 among GB2312", "// \xD6\xEC\xE9\x46\xBB\xF9\n", true},          // 朱镕基
      {"four-byte sequence among Chinese", "\xD6\xD0\x81\x30\x81\x30\xCE\xC4", true},
      {"Latin-1 letters before ASCII letters",
       "// Stra\xDF"
       "e \xDC"
       "bung fa\xE7"
       "ade pr\xFC"
       "fe M\xE9nager\n",
       false},
      {"Latin-1 letter before a space", "// caf\xE9 au lait\n", false},
      {"Windows-1252 quotes and euro", "// \x93Hi\x94 costs \x80 5\n", false},
      {"byte FF", "// \xFF\xFF\n", false},
      {"lead byte at the end", "// \xD6\xD0\xCE", false},
      {"trail byte 7F", "// \xD6\x7F", false},
      {"accented letters together inside a word", "// a\xE7\xE3o\n", false},                     // ação
      {"Chinese beside an English word", "// \xD3\xC3PHP\xD0\xB4\n", true},                      // 用PHP写
      {"GBK beyond GB2312 more often than GB2312", "\xD6\xEC\xE9\x46 \xE9\x46 \xE9\x46", true},  // 朱镕 镕 镕
      {"GB2312 pair after a GBK pair that ends in a letter's byte",
       "\xE9\x46\xBB\xF9"
       "a",
       true},  // 镕基a
      // The rule's limits, as its comment states them.
      {"GBK beyond GB2312 alone", "// \xE9\x46\n", false},  // 镕
      {"Chinese only between ASCII letters",
       "// a\xD6\xD0"
       "b\n",
       false},                                                                     // a中b
      {"accented letters meeting at a word's edge", "// \xABOl\xE1\xBB\n", true},  // «Olá»
  };
  // Each case is traced by name, so a failure shows which byte pattern was judged wrongly.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReadsAsChineseText(c.Bytes), c.Chinese);
  }
}
