/*
 * Tests the text conversions: UTF-8 to GB2312 for XML, in one call and through Gb2312XmlEncoder
 * fed in pieces, with characters GB2312 lacks written as numeric character references; conversion
 * by encoding name; UTF-8 checking and repair; XML-safe text; and Windows-1252 both ways. Failures
 * throw CodecError. Its message names the offending byte as a zero-based offset into the whole
 * input, and for the encoder that offset is counted across pieces.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextCodec, Gb2312KeepsChineseAndReferencesWhatItLacks) {
  // "中" is D6 D0 in GB2312; the emoji U+1F600 has no GB2312 form.
  EXPECT_EQ(Utf8ToGb2312Xml("a\xE4\xB8\xAD\xF0\x9F\x98\x80z"), "a\xD6\xD0&#128512;z");
}

TEST(TextCodec, Gb2312PiecesGiveTheWholeTextsBytesWhereverTheyAreCut) {
  // ASCII runs longer than eight bytes, a character GB2312 has, one it lacks, and a line end.
  const std::string text =
      "<RT_Code Text=\"\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\"/>\r\n<Root Name=\"abcdefghij\xE4\xB8\xAD\"/>";
  const std::string whole = Utf8ToGb2312Xml(text);
  EXPECT_EQ(whole, "<RT_Code Text=\"\xD6\xD0\xCE\xC4 &#128512;\"/>\r\n<Root Name=\"abcdefghij\xD6\xD0\"/>");
  // Every first cut from 0 to the end is tried, with second cuts at every third offset from it.
  // Pieces may therefore be empty, and cuts fall inside multi-byte sequences and between CR and
  // LF; the joined output must still equal the one-call output byte for byte.
  for (size_t first = 0; first <= text.size(); ++first)
    for (size_t second = first; second <= text.size(); second += 3) {
      SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
      std::string out;
      Gb2312XmlEncoder encoder(out);
      encoder.Append(std::string_view(text).substr(0, first));
      encoder.Append(std::string_view(text).substr(first, second - first));
      encoder.Append(std::string_view(text).substr(second));
      // Finish follows the last piece, because bytes held back from a piece that ended inside a
      // sequence can only be settled once no more text will come.
      encoder.Finish();
      ASSERT_EQ(out, whole);
    }
}

// Offsets count from the start of the whole text. "abcdefghijk" is 11 bytes and "lm" two more, so
// the stray byte is byte 13. A sequence broken by a line end is named at its first byte, 2. A
// sequence left open at the end can only be found by Finish, and is reported at byte 4.
TEST(TextCodec, Gb2312PiecesNameTheFirstBadByteAcrossPieces) {
  struct Case {
    const char* Name;
    std::vector<std::string> Pieces;
    const char* Where;
  } cases[] = {
      {"stray byte in the second piece", {"abcdefghijk", "lm\xFFn"}, "at byte 13"},
      {"sequence cut by a line end", {"ab\xE4\xB8", "\r\n"}, "at byte 2"},
      {"text ends inside a sequence", {"abc", "d\xE4"}, "at byte 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string out;
    Gb2312XmlEncoder encoder(out);
    try {
      for (const std::string& piece : c.Pieces) encoder.Append(piece);
      encoder.Finish();
      // ADD_FAILURE is used rather than FAIL, because FAIL returns from the test and would skip
      // the remaining cases.
      ADD_FAILURE() << "no error";
    } catch (const CodecError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Where), std::string::npos) << error.what();
    }
  }
}

TEST(TextCodec, Gb18030DecodesGb2312Bytes) { EXPECT_EQ(ConvertText("\xD6\xD0", "GB18030", "UTF-8"), "\xE4\xB8\xAD"); }

TEST(TextCodec, InvalidInputNamesTheByte) {
  try {
    // Offsets are zero-based, so the third byte, the one after "ab", is reported as byte 2.
    ConvertText("ab\xFF", "UTF-8", "GB2312");
    FAIL() << "no error";
  } catch (const CodecError& error) {
    EXPECT_NE(std::string(error.what()).find("at byte 2"), std::string::npos) << error.what();
  }
}

TEST(TextCodec, Utf8Validity) {
  struct Case {
    const char* Name;
    std::string Bytes;
    bool Valid;
  } cases[] = {
      {"ascii", "abc", true},
      {"chinese", "\xE4\xB8\xAD", true},
      {"emoji", "\xF0\x9F\x98\x80", true},
      {"latin1", "caf\xE9", false},
      {"truncated", "\xE4\xB8", false},
      {"overlong", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"long ascii", "abcdefghijklmnopqrstuvwxyz", true},
      {"chinese after a long ascii run", "abcdefghijklmnopq\xE4\xB8\xAD", true},
      {"latin1 after a long ascii run", "abcdefghijklmnopq\xE9r", false},
  };
  // The last three cases put ASCII runs of 26 and 17 bytes before the checked bytes, so a bad or
  // multi-byte sequence after a long ASCII run must still be judged correctly.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid);
  }
}

TEST(TextCodec, XmlSafeTextReplacesWhatXmlCannotCarry) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::string Safe;
  } cases[] = {
      {"tab, line feed, carriage return kept", "a\tb\nc\rd", "a\tb\nc\rd"},
      {"NUL", std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"form feed and escape", "\f\x1B", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"U+FFFD and DEL kept", "\xEF\xBF\xBD\x7F", "\xEF\xBF\xBD\x7F"},
      {"invalid UTF-8", "caf\xE9", "caf\xEF\xBF\xBD"},
      {"chinese kept", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
  };
  // Each character XML cannot carry, and each byte that is not UTF-8, becomes one EF BF BD
  // sequence (U+FFFD). Tab, LF, CR, DEL and an existing U+FFFD stay as they are.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(XmlSafeText(c.Bytes), c.Safe);
  }
}

TEST(TextCodec, RepairUtf8ReplacesWhatIsNotUtf8) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::string Repaired;
  } cases[] = {
      {"valid text unchanged", "a\xE4\xB8\xAD", "a\xE4\xB8\xAD"},
      {"cut character", "\xB8\xAD;", "\xEF\xBF\xBD\xEF\xBF\xBD;"},
      {"truncated sequence at the end", "a\xE4\xB8", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"stray byte", "\xFF", "\xEF\xBF\xBD"},
  };
  // Each byte outside a complete sequence is replaced on its own. A cut character's two
  // continuation bytes give two replacements, and so does a two-byte truncated sequence at the
  // end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RepairUtf8(c.Bytes), c.Repaired);
  }
}

TEST(TextCodec, Windows1252ReadsAndWritesBackEveryByte) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += char(byte);
  const std::string text = Windows1252ToUtf8(everyByte);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_EQ(Utf8ToWindows1252(text), everyByte);

  struct Case {
    const char* Name;
    std::string Byte;
    std::string Utf8;
  } cases[] = {
      {"euro sign", "\x80", "\xE2\x82\xAC"},          {"left double quote", "\x93", "\xE2\x80\x9C"},
      {"right double quote", "\x94", "\xE2\x80\x9D"}, {"undefined byte 81", "\x81", "\xC2\x81"},
      {"undefined byte 9D", "\x9D", "\xC2\x9D"},      {"Latin-1 letter", "\xE9", "\xC3\xA9"},
      {"no-break space", "\xA0", "\xC2\xA0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Bytes Windows-1252 leaves undefined, such as 81 and 9D, read as the code point of the same
    // value (C2 81, C2 9D), and that is what lets all 256 bytes round-trip.
    EXPECT_EQ(Windows1252ToUtf8(c.Byte), c.Utf8);
    EXPECT_EQ(Utf8ToWindows1252(c.Utf8), c.Byte);
  }
}

TEST(TextCodec, Windows1252RefusesWhatItLacksNamingTheByte) {
  struct Case {
    const char* Name;
    std::string Utf8;
    const char* Message;
  } cases[] = {
      {"Chinese", "ab\xE4\xB8\xAD", "at byte 2"},
      {"a control character Windows-1252 gives a letter", "a\xC2\x80", "at byte 1"},
      {"not UTF-8", "\xE9t\xC3\xA9", "at byte 0"},
      {"sequence cut at the end", "abc\xE2\x82", "at byte 3"},
  };
  // Offsets point where the refused character begins. C2 80 is refused because byte 80 already
  // reads as E2 82 AC, so no byte writes back as C2 80.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      Utf8ToWindows1252(c.Utf8);
      ADD_FAILURE() << "no error";
    } catch (const CodecError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
    }
  }
}
