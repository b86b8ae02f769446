/*
 * Checks the source file codec and file access. DecodeSource takes raw bytes and gives UTF-8 text
 * with the encoding and BOM it found. EncodeSource takes those three back and must rebuild the
 * same bytes. SaveSourceFile and ReadSourceFile go through a real file, and every failure among
 * them raises SourceFileError without changing the file already on disk.
 */
#include "SourceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each case is a round trip: the bytes are decoded, the found encoding and BOM are checked, and
// the encoded result must equal the input. So the encoding and the Bom flag must hold all that is
// needed to rebuild the file.
TEST(SourceFile, DecodesAndEncodesBackByteIdentical) {
  struct Case {
    const char* Name;
    std::string Bytes;
    SourceEncoding Encoding;
    bool Bom;
    std::string Utf8;
  } cases[] = {
      {"utf-8", "<?php echo '\xE4\xB8\xAD';\r\n", SourceEncoding::Utf8, false, "<?php echo '\xE4\xB8\xAD';\r\n"},
      {"utf-8 with bom", "\xEF\xBB\xBF<?php\n", SourceEncoding::Utf8, true, "<?php\n"},
      {"gb18030", "<?php echo '\xD6\xD0\xCE\xC4';\n", SourceEncoding::Gb18030, false,
       "<?php echo '\xE4\xB8\xAD\xE6\x96\x87';\n"},
      {"latin-1", "<?php echo 'caf\xE9';\n", SourceEncoding::Windows1252, false, "<?php echo 'caf\xC3\xA9';\n"},
      {"latin-1 letter before a letter", "<?php // M\xE9nager\n", SourceEncoding::Windows1252, false,
       "<?php // M\xC3\xA9nager\n"},
      {"windows-1252 quotes", "<?php // \x93q\x94\n", SourceEncoding::Windows1252, false,
       "<?php // \xE2\x80\x9Cq\xE2\x80\x9D\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SourceText text = DecodeSource(c.Bytes);
    EXPECT_EQ(text.Utf8, c.Utf8);
    EXPECT_EQ(text.Encoding, c.Encoding);
    EXPECT_EQ(text.Bom, c.Bom);
    // Re-encoding from the decoded fields alone must give the exact input, BOM included. This is
    // what keeps a file unchanged when it is opened and saved without edits.
    EXPECT_EQ(EncodeSource(text.Utf8, text.Encoding, text.Bom), c.Bytes);
  }
}

TEST(SourceFile, TextTheEncodingLacksIsRefusedNotMangled) {
  // Text that Windows-1252 cannot hold must raise an error rather than be written with replacement
  // characters.
  EXPECT_THROW(EncodeSource("\xE4\xB8\xAD", SourceEncoding::Windows1252, false), SourceFileError);
}

TEST(SourceFile, FailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString name = dir.filePath("a.php");
  SaveSourceFile(name, "old", SourceEncoding::Utf8, false);
  EXPECT_EQ(ReadSourceFile(name).Utf8, "old");
  // The failed encode throws, and the file still reads "old" afterwards.
  EXPECT_THROW(SaveSourceFile(name, "\xE4\xB8\xAD", SourceEncoding::Windows1252, false), SourceFileError);
  EXPECT_EQ(ReadSourceFile(name).Utf8, "old");
  // With only owner-read permission the write fails, but the old content can still be read back to
  // confirm it is unchanged.
  QFile::setPermissions(name, QFileDevice::ReadOwner);
  EXPECT_THROW(SaveSourceFile(name, "new", SourceEncoding::Utf8, false), SourceFileError);
  EXPECT_EQ(ReadSourceFile(name).Utf8, "old");
  // Reading a file that does not exist also throws SourceFileError rather than giving empty text.
  EXPECT_THROW(ReadSourceFile(dir.filePath("missing.php")), SourceFileError);
}
