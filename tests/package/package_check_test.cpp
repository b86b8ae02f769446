// The package checks against small packages, each broken in one way from a package that passes.
#include "PackageCheck.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Parts = std::map<std::string, std::string>;

// The smallest Word body the checks accept. Each Docx row of kBrokenParts edits the first
// occurrence of its From text here, so changing this text can retarget or void those rows. The
// path's line runs from (0,0) to (100,50), the far corner of its 100 by 50 box.
constexpr const char* kDocxDocument =
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:wpg="http://schemas.microsoft.com/office/word/2010/wordprocessingGroup" )"
    R"(xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">)"
    R"(<w:body><w:p><w:r><w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr><w:drawing><wp:anchor>)"
    R"(<wp:positionH relativeFrom="page"><wp:posOffset>12700</wp:posOffset></wp:positionH>)"
    R"(<wp:docPr id="1" name="Drawing 1"/><a:graphic><a:graphicData><wpg:wgp><wps:wsp>)"
    R"(<wps:cNvPr id="2" name="Shape 2"/><wps:spPr><a:custGeom><a:pathLst><a:path w="100" h="50">)"
    R"(<a:moveTo><a:pt x="0" y="0"/></a:moveTo><a:lnTo><a:pt x="100" y="50"/></a:lnTo></a:path>)"
    R"(</a:pathLst></a:custGeom></wps:spPr></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor>)"
    R"(</w:drawing></w:r></w:p><w:sectPr><w:pgSz w:w="12240" w:h="15840"/></w:sectPr></w:body></w:document>)";

// These string builders insert their arguments as given, without escaping, so arguments must not
// hold quotes, ampersands or angle brackets.
std::string Relationships(const std::string& list) {
  return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + list +
         "</Relationships>";
}

std::string Relationship(const std::string& id, const std::string& type, const std::string& target) {
  return R"(<Relationship Id=")" + id + R"(" Type=")" + type + R"(" Target=")" + target + R"("/>)";
}

// The Defaults cover only .rels and .xml, so a part with any other extension needs its own Default
// or Override, which PartWithoutContentType relies on.
std::string ContentTypes(const std::string& overrides) {
  return R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/>)" +
         overrides + "</Types>";
}

std::string Override(const std::string& part, const std::string& type) {
  return R"(<Override PartName=")" + part + R"(" ContentType=")" + type + R"("/>)";
}

// A .docx of one anchored drawing holding a group with one path, on a Letter page.
Parts DocxParts() {
  // The map orders the parts by name, and StoredZip adds them to the zip in that order.
  return {
      {"[Content_Types].xml",
       ContentTypes(Override("/word/document.xml",
                             "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"))},
      {"_rels/.rels", Relationships(Relationship(
                          "rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                          "word/document.xml"))},
      {"word/document.xml", kDocxDocument}};
}

constexpr const char* kVisioCore = R"(xmlns="http://schemas.microsoft.com/office/visio/2011/1/core")";
constexpr const char* kRelationshipsNs =
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// Every Visio relationship type shares one base, so type gives only its last step, such as pages
// or master.
std::string VisioRelationship(const std::string& id, const std::string& type, const std::string& target) {
  return Relationship(id, "http://schemas.microsoft.com/visio/2010/relationships/" + type, target);
}

// A .vsdx of one Letter page holding a group with one member shape of a master.
Parts VsdxParts() {
  // The Vsdx rows rely on these links: Shape 2's Master="2" matches the Master ID in masters.xml,
  // and each r:id resolves in the rels part beside its source.
  const std::string core = kVisioCore, r = kRelationshipsNs;
  const std::string type = "application/vnd.ms-visio.";
  return {
      {"[Content_Types].xml", ContentTypes(Override("/visio/document.xml", type + "drawing.main+xml") +
                                           Override("/visio/pages/pages.xml", type + "pages+xml") +
                                           Override("/visio/pages/page1.xml", type + "page+xml") +
                                           Override("/visio/masters/masters.xml", type + "masters+xml") +
                                           Override("/visio/masters/master1.xml", type + "master+xml"))},
      {"_rels/.rels", Relationships(VisioRelationship("rId1", "document", "visio/document.xml"))},
      {"visio/document.xml", "<VisioDocument " + core + " " + r + "/>"},
      {"visio/_rels/document.xml.rels", Relationships(VisioRelationship("rId1", "pages", "pages/pages.xml") +
                                                      VisioRelationship("rId2", "masters", "masters/masters.xml"))},
      {"visio/pages/pages.xml", "<Pages " + core + " " + r +
                                    R"(><Page ID="0" Name="Page-1"><PageSheet><Cell N="PageWidth" V="8.5"/>)"
                                    R"(<Cell N="PageHeight" V="11"/></PageSheet><Rel r:id="rId1"/></Page></Pages>)"},
      {"visio/pages/_rels/pages.xml.rels", Relationships(VisioRelationship("rId1", "page", "page1.xml"))},
      {"visio/pages/page1.xml",
       "<PageContents " + core +
           R"(><Shapes><Shape ID="1" Type="Group"><Cell N="PinX" V="2"/><Cell N="PinY" V="2"/>)"
           R"(<Cell N="Width" V="2"/><Cell N="Height" V="2"/><Shapes><Shape ID="2" Master="2">)"
           R"(<Cell N="PinX" V="1.5"/><Cell N="PinY" V="1.25"/><Cell N="Width" V="1"/><Cell N="Height" V="0.5"/>)"
           R"(</Shape></Shapes></Shape></Shapes></PageContents>)"},
      {"visio/pages/_rels/page1.xml.rels",
       Relationships(VisioRelationship("rId1", "master", "../masters/master1.xml"))},
      {"visio/masters/masters.xml",
       "<Masters " + core + " " + r + R"(><Master ID="2" NameU="Decision"><Rel r:id="rId1"/></Master></Masters>)"},
      {"visio/masters/_rels/masters.xml.rels", Relationships(VisioRelationship("rId1", "master", "master1.xml"))},
      {"visio/masters/master1.xml", "<MasterContents " + core + "><Shapes/></MasterContents>"}};
}

// The parts zipped without compression, so that their bytes stand in the zip as they are.
std::string StoredZip(const Parts& parts) {
  // The archive is built in a growable memory source; zip_source_keep adds a reference so the
  // buffer outlives zip_close, which would otherwise free it, and the finished bytes are then read
  // back out of that source.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("cannot make a zip in memory");
  zip_source_keep(buffer);
  for (const auto& [name, bytes] : parts) {
    // With freep 0 the source borrows the bytes without copying them, so parts must stay alive
    // until zip_close writes the archive.
    zip_source_t* part = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8);
    // Stored rather than deflated, so each part's text appears verbatim in the zip and kBrokenZips
    // can damage it in place.
    if (index < 0 || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) < 0)
      throw std::runtime_error("cannot add " + name);
  }
  if (zip_close(archive) < 0) throw std::runtime_error("cannot write the zip");
  zip_stat_t stat;
  zip_source_stat(buffer, &stat);
  std::string bytes(size_t(stat.size), '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

// One indented line per problem and empty when there are none, so a failed EXPECT_EQ against ""
// prints every problem.
std::string Listed(const std::vector<std::string>& problems) {
  std::string listed;
  for (const std::string& problem : problems) listed += "\n  " + problem;
  return listed;
}

// Whether any problem contains expected as a substring, so a row needs to name only the telling
// part of a message.
bool Reports(const std::vector<std::string>& problems, const std::string& expected) {
  for (const std::string& problem : problems)
    if (problem.find(expected) != std::string::npos) return true;
  return false;
}

TEST(PackageCheckTest, TheUnbrokenPackagesPass) {
  EXPECT_EQ(Listed(PackageProblems(StoredZip(DocxParts()), PackageKind::Docx)), "");
  EXPECT_EQ(Listed(PackageProblems(StoredZip(VsdxParts()), PackageKind::Vsdx)), "");
}

TEST(PackageCheckTest, APartOfAnotherContentTypeThanXmlIsNotReadAsXml) {
  Parts parts = DocxParts();
  // These bytes are not XML; the package passes only if the check decides what to parse by content
  // type, which the added Default makes image/png.
  parts["word/media/image1.png"] = std::string("\x89PNG\r\n\x1a\n", 8);
  // 8 is the length of "</Types>", which the new Default is placed in front of.
  parts["[Content_Types].xml"].replace(parts["[Content_Types].xml"].find("</Types>"), 8,
                                       R"(<Default Extension="png" ContentType="image/png"/></Types>)");
  EXPECT_EQ(Listed(PackageProblems(StoredZip(parts), PackageKind::Docx)), "");
}

// One way of breaking a package: in Part, the first From becomes To; without From the part
// becomes To, or goes when To is null too.
struct BrokenPart {
  const char* Name;
  PackageKind Kind;
  const char* Part;
  const char* From;
  const char* To;
  const char* Expected;  // a problem the check reports
};

// Each row breaks one thing in a passing package. Worked limits: PathPointOutsideItsBox moves the
// end point to y 51 in a box 50 high; PageAbove22Inches sets 31681 twips, one past 22 in × 1440 =
// 31680; PositionOffsetBeyondInt uses 2147483648, one past the largest xsd:int, 2147483647.
// DuplicatePartNames adds a name that differs from word/document.xml only in letter case, and
// RelationshipsOfMissingPart adds rels whose source part does not exist.
const BrokenPart kBrokenParts[] = {
    {"DuplicatePartNames", PackageKind::Docx, "Word/Document.xml", nullptr, kDocxDocument, "duplicate part names"},
    {"MismatchedTag", PackageKind::Docx, "word/document.xml", "</w:body>", "</w:bdy>",
     "not well-formed: word/document.xml"},
    {"UnboundPrefix", PackageKind::Docx, "word/document.xml",
     "xmlns:wps=", "xmlns:wpz=", "not well-formed: word/document.xml: unbound prefix in <wps:wsp>"},
    {"AttributeTwice", PackageKind::Docx, "word/document.xml", R"(name="Shape 2")", R"(name="a" name="b")",
     "attribute name twice in <wps:cNvPr>"},
    {"UnknownEntity", PackageKind::Docx, "word/document.xml", "Drawing 1", "Drawing &nbsp;", "unknown entity"},
    {"NoContentTypes", PackageKind::Docx, "[Content_Types].xml", nullptr, nullptr, "no [Content_Types].xml"},
    {"PartWithoutContentType", PackageKind::Docx, "word/media/image1.png", nullptr, "png",
     "no content type: word/media/image1.png"},
    {"OverrideForMissingPart", PackageKind::Docx, "[Content_Types].xml", "</Types>",
     R"(<Override PartName="/word/styles.xml" ContentType="application/xml"/></Types>)",
     "override for missing part /word/styles.xml"},
    {"RelationshipsOfMissingPart", PackageKind::Docx, "word/_rels/footer1.xml.rels", nullptr,
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)",
     "rels for missing source word/footer1.xml"},
    {"DuplicateRelationshipId", PackageKind::Docx, "_rels/.rels", "</Relationships>",
     R"(<Relationship Id="rId1" Type="t/hyperlink" Target="http://example.org/" TargetMode="External"/>)"
     "</Relationships>",
     "duplicate relationship Id in _rels/.rels"},
    {"MissingTarget", PackageKind::Docx, "_rels/.rels", R"(Target="word/document.xml")", R"(Target="word/main.xml")",
     "_rels/.rels: target missing word/main.xml"},
    {"NoMainPart", PackageKind::Docx, "_rels/.rels", "/officeDocument\"", "/officeDocuments\"",
     "main part [] is not word/document.xml alone"},
    {"MainPartContentType", PackageKind::Docx, "[Content_Types].xml", "document.main+xml", "template.main+xml",
     "main part content type"},
    {"DuplicateDrawingIds", PackageKind::Docx, "word/document.xml", R"(id="2")", R"(id="1")",
     "duplicate drawing object ids"},
    {"PositionOffsetBeyondInt", PackageKind::Docx, "word/document.xml", ">12700<", ">2147483648<",
     "posOffset 2147483648 outside xsd:int"},
    {"PageAbove22Inches", PackageKind::Docx, "word/document.xml", R"(w:h="15840")", R"(w:h="31681")",
     "page 12240 x 31681 twips exceeds Word's largest, 22 in"},
    {"PathPointOutsideItsBox", PackageKind::Docx, "word/document.xml", R"(x="100" y="50")", R"(x="100" y="51")",
     "1 path points outside their path's box"},
    {"FontBelowOnePoint", PackageKind::Docx, "word/document.xml", R"(<w:sz w:val="18"/>)", R"(<w:sz w:val="1"/>)",
     "font size sz 1 half-points is below 1 pt"},
    {"NoDocumentPart", PackageKind::Vsdx, "_rels/.rels", "relationships/document\"", "relationships/drawing\"",
     "document part is not visio/document.xml"},
    {"SecondRootElement", PackageKind::Vsdx, "visio/pages/pages.xml", "</Pages>", "</Pages><Pages/>",
     "not well-formed: visio/pages/pages.xml: 2 root elements"},
    {"VisioRootElement", PackageKind::Vsdx, "visio/document.xml", "<VisioDocument ", "<Document ",
     "visio/document.xml: root is not VisioDocument"},
    {"PagesNotWhereRelationshipsSay", PackageKind::Vsdx, "visio/_rels/document.xml.rels", "relationships/pages\"",
     "relationships/sheets\"", "pages part is not where the document's relationships say"},
    {"MastersNotWhereRelationshipsSay", PackageKind::Vsdx, "visio/_rels/document.xml.rels", "relationships/masters\"",
     "relationships/stencil\"", "masters part is not where the document's relationships say"},
    {"MasterRelationshipUnresolved", PackageKind::Vsdx, "visio/masters/masters.xml", R"(r:id="rId1")", R"(r:id="rId9")",
     "master rel rId9 unresolved"},
    {"MasterNotInMasters", PackageKind::Vsdx, "visio/pages/page1.xml", R"(Master="2")", R"(Master="7")",
     "visio/pages/page1.xml: Master 7 not in masters.xml"},
    {"DuplicateShapeIds", PackageKind::Vsdx, "visio/pages/page1.xml", R"(ID="2")", R"(ID="1")",
     "visio/pages/page1.xml: duplicate shape IDs"},
    {"CellNotANumber", PackageKind::Vsdx, "visio/pages/page1.xml", R"(V="1.25")", R"(V="1.25in")",
     "visio/pages/page1.xml: 1 cells not numbers"},
    {"NegativeShapeSize", PackageKind::Vsdx, "visio/pages/page1.xml", R"(N="Height" V="0.5")", R"(N="Height" V="-0.5")",
     "visio/pages/page1.xml: 1 shapes of negative size"},
    {"GroupMemberWhollyOffThePage", PackageKind::Vsdx, "visio/pages/page1.xml", R"(V="1.5")", R"(V="-5")",
     "visio/pages/page1.xml: 1 of 2 shapes wholly off the page"},
};

// Runs IsReported once for each row of kBrokenParts.
class BrokenPartTest : public ::testing::TestWithParam<BrokenPart> {};

TEST_P(BrokenPartTest, IsReported) {
  const BrokenPart& broken = GetParam();
  Parts parts = broken.Kind == PackageKind::Docx ? DocxParts() : VsdxParts();
  if (broken.From) {
    // at throws when the part is absent, so every row with a From must name a part the package
    // already has.
    std::string& bytes = parts.at(broken.Part);
    const size_t at = bytes.find(broken.From);
    // A From not found in the part would leave the package unbroken and fail the row for the wrong
    // reason.
    ASSERT_NE(at, std::string::npos) << broken.From;
    bytes.replace(at, std::string(broken.From).size(), broken.To);
  } else if (broken.To) {
    // operator[] adds the part when it is absent, as DuplicatePartNames and
    // RelationshipsOfMissingPart need.
    parts[broken.Part] = broken.To;
  } else {
    parts.erase(broken.Part);
  }
  const std::vector<std::string> problems = PackageProblems(StoredZip(parts), broken.Kind);
  EXPECT_TRUE(Reports(problems, broken.Expected)) << "expected " << broken.Expected << ", got" << Listed(problems);
}

// Each row's Name becomes its test name, so every Name must be distinct and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(PackageCheckTest, BrokenPartTest, ::testing::ValuesIn(kBrokenParts),
                         [](const auto& info) { return std::string(info.param.Name); });

// Zips that a reader refuses before it reaches the parts.
struct BrokenZip {
  const char* Name;
  // Takes the stored bytes of the unbroken .docx and returns them damaged.
  std::string (*Break)(std::string zip);
  const char* Expected;
};

// NotAZip keeps only the second half of the bytes, dropping the start of the archive.
const BrokenZip kBrokenZips[] = {
    {"PartBytesNotMatchingTheirCrc",
     [](std::string zip) {
       // Lowercases one letter inside the stored document.xml without changing any size or header,
       // so only that part's CRC stops matching; this works only because StoredZip does not
       // compress, and the zip comes back unchanged if the text is not found.
       const size_t at = zip.find("Drawing 1");
       if (at != std::string::npos) zip[at] = 'd';
       return zip;
     },
     "CRC error: word/document.xml"},
    {"NotAZip", [](std::string zip) { return zip.substr(zip.size() / 2); }, "not a zip file"},
};

class BrokenZipTest : public ::testing::TestWithParam<BrokenZip> {};

TEST_P(BrokenZipTest, IsReported) {
  // Both breaks start from the same unbroken .docx.
  const std::vector<std::string> problems =
      PackageProblems(GetParam().Break(StoredZip(DocxParts())), PackageKind::Docx);
  EXPECT_TRUE(Reports(problems, GetParam().Expected))
      << "expected " << GetParam().Expected << ", got" << Listed(problems);
}

INSTANTIATE_TEST_SUITE_P(PackageCheckTest, BrokenZipTest, ::testing::ValuesIn(kBrokenZips),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
