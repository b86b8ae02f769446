/*
 * Checks the word processing document of a package already read by ReadOpcPackage, appending one
 * line per problem to the caller's list. CheckDocx first confirms that the package's only
 * officeDocument relationship targets word/document.xml and that its override carries the main
 * content type. It then hands the parsed w:document root to five checks. Each check walks that
 * root's namespaced descendants and parses values with WholeNumber, so a missing or non-numeric
 * value is reported like one out of range. The checks only read the package and can run in any
 * order.
 */
#include "DocxCheck.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "XmlNames.h"

namespace {

constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kWps = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
constexpr const char* kMainType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char* kDocument = "word/document.xml";
// The largest page side Word opens, in twips: 22 inches.
constexpr long long kMaxPageTwips = 22 * 1440;
// The smallest font size, in half-points: 1 pt.
constexpr long long kMinHalfPoints = 2;

// Accepts only complete decimal text, with an optional leading minus, that fits a long long: "12"
// gives 12, while "", "12px", "+3" and out-of-range text give nullopt.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// All three kinds of drawing object id share one set, so the same number on a wp:docPr and an
// a:cNvPr is a duplicate. Each id that is not a whole number is reported on its own line, while
// all duplicates together yield a single line.
void CheckDrawingIds(pugi::xml_node document, std::vector<std::string>& problems) {
  std::set<long long> ids;
  bool duplicate = false;
  for (const auto& [uri, local] : {std::pair{kWp, "docPr"}, std::pair{kWps, "cNvPr"}, std::pair{kA, "cNvPr"}})
    for (pugi::xml_node element : Descendants(document, uri, local)) {
      const std::optional<long long> id = WholeNumber(element.attribute("id").value());
      if (!id) problems.push_back(std::string("drawing object id \"") + element.attribute("id").value() + "\"");
      // A non-numeric id is never inserted, so it cannot also be flagged as a duplicate.
      duplicate |= id && !ids.insert(*id).second;
    }
  if (duplicate) problems.push_back("duplicate drawing object ids");
}

void CheckPositionOffsets(pugi::xml_node document, std::vector<std::string>& problems) {
  // Each wp:posOffset text must fit xsd:int, -2147483648 to 2147483647; "2147483648" or an empty
  // offset is reported with its text.
  for (pugi::xml_node offset : Descendants(document, kWp, "posOffset")) {
    const std::optional<long long> value = WholeNumber(offset.text().get());
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
      problems.push_back(std::string("posOffset ") + offset.text().get() + " outside xsd:int");
  }
}

// The document needs at least one w:pgSz. Each one's width and height must be whole numbers no
// larger than 31680 twips (22 × 1440), so 12240 passes and 31681 fails.
void CheckPageSize(pugi::xml_node document, std::vector<std::string>& problems) {
  const std::vector<pugi::xml_node> sizes = Descendants(document, kW, "pgSz");
  if (sizes.empty()) {
    problems.push_back("no page size");
    return;
  }
  for (pugi::xml_node size : sizes) {
    const std::optional<long long> width = WholeNumber(FindAttribute(size, kW, "w").value());
    const std::optional<long long> height = WholeNumber(FindAttribute(size, kW, "h").value());
    // A missing w or h attribute reads as an empty string, so it fails here too and is reported
    // with the same message.
    if (!width || !height || *width > kMaxPageTwips || *height > kMaxPageTwips)
      problems.push_back(std::string("page ") + FindAttribute(size, kW, "w").value() + " x " +
                         FindAttribute(size, kW, "h").value() + " twips exceeds Word's largest, 22 in");
  }
}

// Only a:path elements inside wps:wsp shapes are checked. Each point must lie in the closed box
// 0..w by 0..h of its own path, and the count over the whole document goes into one problem.
void CheckPathPoints(pugi::xml_node document, std::vector<std::string>& problems) {
  int outside = 0;
  for (pugi::xml_node shape : Descendants(document, kWps, "wsp"))
    for (pugi::xml_node path : Descendants(shape, kA, "path")) {
      // A missing or non-numeric w or h becomes 0, which leaves only the point (0, 0) inside the
      // box.
      const long long width = WholeNumber(path.attribute("w").value()).value_or(0);
      const long long height = WholeNumber(path.attribute("h").value()).value_or(0);
      for (pugi::xml_node point : Descendants(path, kA, "pt")) {
        const std::optional<long long> x = WholeNumber(point.attribute("x").value());
        const std::optional<long long> y = WholeNumber(point.attribute("y").value());
        // A point whose x or y is missing or not a whole number counts as outside.
        outside += !x || !y || *x < 0 || *x > width || *y < 0 || *y > height;
      }
    }
  if (outside) problems.push_back(std::to_string(outside) + " path points outside their path's box");
}

// Both w:sz and w:szCs hold half-points. A w:val of 2 (1 pt) passes, while 1, 0 or a missing value
// is reported, once for each element.
void CheckFontSizes(pugi::xml_node document, std::vector<std::string>& problems) {
  for (const char* local : {"sz", "szCs"})
    for (pugi::xml_node size : Descendants(document, kW, local)) {
      const char* value = FindAttribute(size, kW, "val").value();
      const std::optional<long long> halfPoints = WholeNumber(value);
      if (!halfPoints || *halfPoints < kMinHalfPoints)
        problems.push_back(std::string("font size ") + local + " " + value + " half-points is below 1 pt");
    }
}

}  // namespace

void CheckDocx(const OpcPackage& package, std::vector<std::string>& problems) {
  // Relationships of the package itself have source "". Exactly one officeDocument target is
  // allowed; none, two, or one elsewhere is reported with the targets in id order, as "[a.xml,
  // word/document.xml]".
  const std::vector<std::string> main = package.TargetsOfType("", "officeDocument");
  if (main != std::vector<std::string>{kDocument}) {
    std::string named;
    for (const std::string& target : main) named += (named.empty() ? "" : ", ") + target;
    problems.push_back("main part [" + named + "] is not word/document.xml alone");
  }
  // Override keys keep the part name's leading slash, hence "/word/document.xml".
  const auto type = package.Overrides.find(std::string("/") + kDocument);
  if (type == package.Overrides.end() || type->second != kMainType) problems.push_back("main part content type");
  const pugi::xml_node document = package.Root(kDocument);
  // Root gives an empty node for a missing or malformed part; without a w:document root the
  // content checks are skipped.
  if (!IsElement(document, kW, "document")) {
    problems.push_back("no w:document in word/document.xml");
    return;
  }
  CheckDrawingIds(document, problems);
  CheckPositionOffsets(document, problems);
  CheckPageSize(document, problems);
  CheckPathPoints(document, problems);
  CheckFontSizes(document, problems);
}
