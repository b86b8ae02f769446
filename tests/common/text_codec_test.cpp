#include "TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, Gb2312KeepsChineseAndReferencesWhatItLacks) {
  // "中" is D6 D0 in GB2312; the emoji U+1F600 has no GB2312 form.
  EXPECT_EQ(Utf8ToGb2312Xml("a\xE4\xB8\xAD\xF0\x9F\x98\x80z"), "a\xD6\xD0&#128512;z");
}

TEST(TextCodec, Gb18030DecodesGb2312Bytes) {
  EXPECT_EQ(ConvertText("\xD6\xD0", "GB18030", "UTF-8"), "\xE4\xB8\xAD");
}

TEST(TextCodec, InvalidInputNamesTheByte) {
  try {
    ConvertText("ab\xFF", "UTF-8", "GB2312");
    FAIL() << "no error";
  } catch (const CodecError& error) {
    EXPECT_NE(std::string(error.what()).find("at byte 2"), std::string::npos) << error.what();
  }
}

TEST(TextCodec, Utf8Validity) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"ascii", "abc", true},
      {"chinese", "\xE4\xB8\xAD", true},
      {"emoji", "\xF0\x9F\x98\x80", true},
      {"latin1", "caf\xE9", false},
      {"truncated", "\xE4\xB8", false},
      {"overlong", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
  }
}

TEST(TextCodec, XmlSafeTextReplacesWhatXmlCannotCarry) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string safe;
  } cases[] = {
      {"tab, line feed, carriage return kept", "a\tb\nc\rd", "a\tb\nc\rd"},
      {"NUL", std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
      {"form feed and escape", "\f\x1B", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"U+FFFD and DEL kept", "\xEF\xBF\xBD\x7F", "\xEF\xBF\xBD\x7F"},
      {"invalid UTF-8", "caf\xE9", "caf\xEF\xBF\xBD"},
      {"chinese kept", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XmlSafeText(c.bytes), c.safe);
  }
}

TEST(TextCodec, RepairUtf8ReplacesWhatIsNotUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string repaired;
  } cases[] = {
      {"valid text unchanged", "a\xE4\xB8\xAD", "a\xE4\xB8\xAD"},
      {"cut character", "\xB8\xAD;", "\xEF\xBF\xBD\xEF\xBF\xBD;"},
      {"truncated sequence at the end", "a\xE4\xB8", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"stray byte", "\xFF", "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RepairUtf8(c.bytes), c.repaired);
  }
}
