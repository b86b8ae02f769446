/*
 * Checks the drawing of a .vsdx package already read by ReadOpcPackage. CheckVsdx follows the
 * relationships from the package to visio/document.xml and from there to the pages and masters
 * parts, checking each root element. It then collects the master IDs and checks every page.
 * CheckPage resolves the page's part through the relationships of pages.xml and takes the page
 * size from its PageSheet. TallyShapes then walks the shapes recursively into one PageTally, and
 * CheckPage turns the tally into at most one line per kind of problem.
 */
#include "VsdxCheck.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "XmlNames.h"

namespace {

constexpr const char* kV = "http://schemas.microsoft.com/office/visio/2011/1/core";
constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kDocument = "visio/document.xml";
constexpr const char* kPages = "visio/pages/pages.xml";
constexpr const char* kMasters = "visio/masters/masters.xml";

// Accepts only complete, finite decimal text: "1.5" and "-2e3" pass, while "", "1in", "inf" and
// "nan" give nullopt.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The value of each Cell child of node by its name N; nullopt for one whose V is not a number.
std::map<std::string, std::optional<double>> Cells(pugi::xml_node node) {
  // A repeated N keeps the value of its last Cell.
  std::map<std::string, std::optional<double>> cells;
  for (pugi::xml_node cell : ChildElements(node, kV, "Cell"))
    cells[cell.attribute("N").value()] = Number(cell.attribute("V").value());
  return cells;
}

// The r:id of the Rel child of node.
std::string RelId(pugi::xml_node node) { return FindAttribute(ChildElement(node, kV, "Rel"), kR, "id").value(); }

// Shared by all shapes of one page, group members included, so IDs must be unique across the whole
// page. Width and Height hold the page size that shapes are measured against.
struct PageTally {
  double Width = 0, Height = 0;
  std::set<std::string> Ids;
  std::set<std::string> MasterRefs;
  bool DuplicateId = false;
  int Shapes = 0, OffPage = 0, NotNumeric = 0, Negative = 0;
};

// Tallies the shapes below shapes, whose pins lie in the coordinates of a parent whose lower left
// corner is at (left, bottom) on the page.
void TallyShapes(pugi::xml_node shapes, double left, double bottom, PageTally& tally) {
  for (pugi::xml_node shape : ChildElements(shapes, kV, "Shape")) {
    tally.DuplicateId |= !tally.Ids.insert(shape.attribute("ID").value()).second;
    if (pugi::xml_attribute master = shape.attribute("Master")) tally.MasterRefs.insert(master.value());
    ++tally.Shapes;
    const auto cells = Cells(shape);
    // Present cells whose V is not a number are counted here, for every cell of the shape and not
    // only the four below.
    for (const auto& [name, value] : cells) tally.NotNumeric += !value;
    auto cell = [&](const char* name) {
      const auto found = cells.find(name);
      return found == cells.end() ? std::nullopt : found->second;
    };
    const auto pinX = cell("PinX"), pinY = cell("PinY"), width = cell("Width"), height = cell("Height");
    // A shape without a usable pin or size is neither placed on the page nor descended into, so
    // its members go unchecked.
    if (!pinX || !pinY || !width || !height) {
      // A pin or size that is there but no number is counted above; a missing one counts here.
      for (const char* name : {"PinX", "PinY", "Width", "Height"}) tally.NotNumeric += !cells.contains(name);
      continue;
    }
    if (*width < 0 || *height < 0) ++tally.Negative;
    // The pin is taken as the box's centre, and x, y is the lower left corner on the page. With
    // the parent at (3, 5), PinX 1 and Width 2 give x = 3 + 1 - 1 = 3.
    const double x = left + *pinX - *width / 2, y = bottom + *pinY - *height / 2;
    // Only a box lying wholly beyond an edge counts; one that only overlaps an edge stays on the
    // page.
    if (x + *width < 0 || y + *height < 0 || x > tally.Width || y > tally.Height) ++tally.OffPage;
    // Members of a group are placed relative to the group's lower left corner, so that corner
    // becomes their origin.
    if (pugi::xml_node members = ChildElement(shape, kV, "Shapes")) TallyShapes(members, x, y, tally);
  }
}

void CheckPage(const OpcPackage& package, pugi::xml_node page, const std::set<std::string>& masters,
               std::vector<std::string>& problems) {
  // A page names its part through the r:id of its Rel child, resolved among the relationships of
  // pages.xml.
  const std::optional<PackageRelationship> rel = package.FindRelationship(kPages, RelId(page));
  if (!rel) {
    problems.push_back("page rel " + RelId(page) + " unresolved");
    return;
  }
  const std::string part = rel->Target;
  const auto sheet = Cells(ChildElement(page, kV, "PageSheet"));
  PageTally tally;
  const auto width = sheet.find("PageWidth"), height = sheet.find("PageHeight");
  // Both PageWidth and PageHeight must be present and numeric; without them there is no box to
  // test shapes against.
  if (width == sheet.end() || height == sheet.end() || !width->second || !height->second) {
    problems.push_back(part + ": no page size");
    return;
  }
  tally.Width = *width->second;
  tally.Height = *height->second;
  const pugi::xml_node contents = package.Root(part);
  if (!IsElement(contents, kV, "PageContents")) {
    problems.push_back(part + ": root is not PageContents");
    return;
  }
  // Top-level shapes have the page's lower left corner, (0, 0), as their origin.
  TallyShapes(ChildElement(contents, kV, "Shapes"), 0, 0, tally);
  if (tally.DuplicateId) problems.push_back(part + ": duplicate shape IDs");
  for (const std::string& master : tally.MasterRefs)
    if (!masters.contains(master)) problems.push_back(part + ": Master " + master + " not in masters.xml");
  if (tally.NotNumeric) problems.push_back(part + ": " + std::to_string(tally.NotNumeric) + " cells not numbers");
  if (tally.Negative) problems.push_back(part + ": " + std::to_string(tally.Negative) + " shapes of negative size");
  if (tally.OffPage)
    problems.push_back(part + ": " + std::to_string(tally.OffPage) + " of " + std::to_string(tally.Shapes) +
                       " shapes wholly off the page");
}

}  // namespace

void CheckVsdx(const OpcPackage& package, std::vector<std::string>& problems) {
  const std::vector<std::string> document = package.TargetsOfType("", "document");
  // The package must have exactly one document relationship, targeting visio/document.xml.
  if (document != std::vector<std::string>{kDocument}) problems.push_back("document part is not visio/document.xml");
  const std::pair<const char*, const char*> roots[] = {
      {kDocument, "VisioDocument"}, {kPages, "Pages"}, {kMasters, "Masters"}};
  for (const auto& [part, root] : roots)
    if (!IsElement(package.Root(part), kV, root)) problems.push_back(std::string(part) + ": root is not " + root);
  // The pages and masters parts must each be the only target of their type among the document's
  // relationships.
  if (package.TargetsOfType(kDocument, "pages") != std::vector<std::string>{kPages})
    problems.push_back("pages part is not where the document's relationships say");
  if (package.TargetsOfType(kDocument, "masters") != std::vector<std::string>{kMasters})
    problems.push_back("masters part is not where the document's relationships say");

  std::set<std::string> masters;
  for (pugi::xml_node master : ChildElements(package.Root(kMasters), kV, "Master")) {
    // Shapes refer to masters by this ID attribute, so the set holds IDs rather than part names.
    masters.insert(master.attribute("ID").value());
    // Each master's Rel must resolve among the relationships of masters.xml.
    if (!package.FindRelationship(kMasters, RelId(master)))
      problems.push_back("master rel " + RelId(master) + " unresolved");
  }
  for (pugi::xml_node page : ChildElements(package.Root(kPages), kV, "Page"))
    CheckPage(package, page, masters, problems);
}
