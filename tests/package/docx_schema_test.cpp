// The schema step: every chart of the golden inputs, written as a .docx by both Word writers,
// validates against the schemas that ORVANE_OOXML_SCHEMAS names, and a document Word's schema
// forbids does not.
#include "DocxSchema.h"

#include <gtest/gtest.h>

#include "../TestFiles.h"
#include "../export/export_golden.h"
#include "ExportWord.h"
#include "SysVars.h"
#include "WordPackage.h"

namespace {

// The golden input laid out as a chart of the kind and written by that kind's Word writer.
std::vector<ZipPart> WordParts(const GoldenCase& golden, bool flowChart) {
  GlobalConfig.ShowDetailCode = true;
  TKxConfig config = GoldenSettings(golden);
  pugi::xml_document doc;
  const XmlNode top = LaidOutGolden(doc, golden, config, flowChart);
  WordChart chart(config);
  if (flowChart)
    WriteFlowChartWord(chart, top);
  else
    WriteNSChartWord(chart, top);
  return word::BuildWordPackageParts(chart.Drawing);
}

TEST(DocxSchemaTest, WrittenChartsValidateAndAForbiddenElementDoesNot) {
  const std::string schemas = SchemaFolder();
  if (schemas.empty())
    GTEST_SKIP() << "schema step skipped: " << kSchemaFolderVariable
                 << " does not name the folder of the ECMA-376 transitional schemas (top-docx.xsd)";
  ScratchDir dir;
  for (const GoldenCase& golden : GoldenCases())
    for (const bool flowChart : {true, false}) {
      const std::string file = dir.File(golden.Name + (flowChart ? ".flow.docx" : ".ns.docx"));
      SCOPED_TRACE(file);
      WriteBytes(file, BuildZipPackage(WordParts(golden, flowChart)));
      EXPECT_EQ(DocxSchemaProblems(file, schemas), std::vector<std::string>{});
    }

  std::vector<ZipPart> parts = WordParts(GoldenCases().front(), true);
  for (ZipPart& part : parts)
    if (part.Name == "word/document.xml") part.Bytes.replace(part.Bytes.find("<w:body>"), 8, "<w:body><w:table/>");
  const std::string forbidden = dir.File("forbidden.docx");
  WriteBytes(forbidden, BuildZipPackage(parts));
  const std::vector<std::string> problems = DocxSchemaProblems(forbidden, schemas);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("table"), std::string::npos) << problems.front();
}

}  // namespace
