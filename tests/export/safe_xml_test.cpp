// Exported XML stays well-formed whatever the structure XML's texts hold.
#include "SafeXml.h"

#include <gtest/gtest.h>

#include "../ExternalTools.h"
#include "../TestFiles.h"

namespace {

constexpr const char* kFffd = "\xEF\xBF\xBD";

TEST(SafeXml, ASavedDocumentPassesAStrictParser) {
  // Skips rather than fails where xmllint is missing, so the strict-parse check only runs where
  // the tool exists.
  if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint is not installed (scripts/install-deps.sh installs it)";
  pugi::xml_document doc;
  ResetDocument(doc, "UTF-8");
  XmlNode root = doc.append_child("Root");
  SetAttr(root, "Text", "line\r\nform\ffeed \x01 & \"quoted\"");
  root.append_child("text").text().set("bell\a and \x1F <b>");
  const std::string bytes = SaveExportXml(doc);
  // XML 1.0 allows no raw form feed in text, so none may survive into the saved bytes.
  EXPECT_EQ(bytes.find('\f'), std::string::npos);
  ScratchDir dir;
  WriteBytes(dir.File("doc.xml"), bytes);
  const ToolRun lint = RunTool({"xmllint", "--noout", dir.File("doc.xml")});
  EXPECT_EQ(lint.ExitCode, 0) << lint.Output << bytes;
  // The form feed is replaced in place by the kFffd bytes rather than dropped, so the words on
  // either side stay apart.
  EXPECT_NE(bytes.find(std::string("form") + kFffd + "feed"), std::string::npos) << bytes;
}

}  // namespace
