// The Word document object model: shapes, their defaults, grouping and what it refuses.
#include "WordDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace word;

// The arguments are left, top, width and height, followed by the range the shape is anchored to.
TEST(WordDocumentTest, ShapesKeepWordsDefaultsAndTheirOrder) {
  WordDocument document;
  WordShapes& shapes = document.Shapes();
  WordShape& box = shapes.AddShape(AutoShapeType::FlowchartDecision, 10, 20, 120, 40, document.ParagraphRange());
  EXPECT_EQ(box.ShapeKind(), WordShape::Kind::AutoShape);
  EXPECT_TRUE(box.Line().Visible());
  EXPECT_TRUE(box.Fill().Visible());
  EXPECT_EQ(box.Fill().Transparency(), 0);
  EXPECT_EQ(box.TextFrame().Alignment(), ParagraphAlignment::Left);
  EXPECT_EQ(box.TextFrame().MarginLeft(), 7.2);
  EXPECT_EQ(box.TextFrame().MarginTop(), 3.6);

  // The points are out of order, so the box is their minimum and maximum: x runs 10 to 30 and y 5
  // to 25, which gives left 10, top 5, width 20 and height 20.
  const WordShape& line = shapes.AddPolyline({{30, 5}, {10, 25}, {20, 15}}, document.ParagraphRange());
  EXPECT_EQ(line.ShapeKind(), WordShape::Kind::Polyline);
  EXPECT_TRUE(line.Line().Visible());
  EXPECT_FALSE(line.Fill().Visible());
  // The bounding box of the points.
  EXPECT_EQ(line.Left(), 10);
  EXPECT_EQ(line.Top(), 5);
  EXPECT_EQ(line.Width(), 20);
  EXPECT_EQ(line.Height(), 20);

  EXPECT_EQ(shapes.Count(), 2);
  // Item counts from 1 in the order the shapes were added, so 0 and Count()+1 both throw.
  EXPECT_EQ(shapes.Item(1).Type(), AutoShapeType::FlowchartDecision);
  EXPECT_EQ(shapes.Item(2).ShapeKind(), WordShape::Kind::Polyline);
  EXPECT_THROW(shapes.Item(0), WordError);
  EXPECT_THROW(shapes.Item(3), WordError);
}

TEST(WordDocumentTest, GroupingMakesOneShapeAroundAllOthers) {
  WordDocument document;
  WordShapes& shapes = document.Shapes();
  shapes.AddShape(AutoShapeType::FlowchartTerminator, 70, 20, 60, 20, document.ParagraphRange());
  // Grouping needs a selection of at least two shapes. An empty selection and a single shape both
  // throw.
  EXPECT_THROW(shapes.GroupSelection(), WordError);  // nothing selected
  shapes.SelectAll();
  EXPECT_THROW(shapes.GroupSelection(), WordError);  // one shape is no group
  shapes.AddPolyline({{100, 40}, {100, 300}}, document.ParagraphRange());
  shapes.SelectAll();
  shapes.GroupSelection();
  // After grouping, the group replaces its members in the collection.
  ASSERT_EQ(shapes.Count(), 1);
  const WordShape& group = shapes.Item(1);
  EXPECT_EQ(group.ShapeKind(), WordShape::Kind::Group);
  ASSERT_EQ(group.GroupItems().size(), 2u);
  EXPECT_EQ(group.GroupItems()[0].Type(), AutoShapeType::FlowchartTerminator);
  // The group's box is the union of its members' boxes. The terminator covers 70 to 130 by 20 to
  // 40 and the polyline 100 by 40 to 300, so the group is left 70, top 20, width 60 and height
  // 280.
  EXPECT_EQ(group.Left(), 70);
  EXPECT_EQ(group.Top(), 20);
  EXPECT_EQ(group.Width(), 60);
  EXPECT_EQ(group.Height(), 280);
}

TEST(WordDocumentTest, ValuesWordWouldRefuseAreErrorsThatSayWhatIsWrong) {
  // The lambdas that use nan and inf capture them by copy with [=].
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::function<void(WordDocument&)> call;
    const char* message;
  } cases[] = {
      {"one point",
       [](WordDocument& d) {
         d.Shapes().AddPolyline({{1, 2}}, d.ParagraphRange());
       },
       "Word shape: a polyline needs two points or more, not 1"},
      {"no point", [](WordDocument& d) { d.Shapes().AddPolyline({}, d.ParagraphRange()); },
       "Word shape: a polyline needs two points or more, not 0"},
      {"point not finite", [=](WordDocument& d) { d.Shapes().AddPolyline({{1, 2}, {nan, 3}}, d.ParagraphRange()); },
       "Word shape: polyline point is not a finite number"},
      {"negative width",
       [](WordDocument& d) { d.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, -2, 5, d.ParagraphRange()); },
       "Word shape: width -2 is negative"},
      {"negative height",
       [](WordDocument& d) { d.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, 2, -0.5, d.ParagraphRange()); },
       "Word shape: height -0.5 is negative"},
      {"left not finite",
       [=](WordDocument& d) { d.Shapes().AddShape(AutoShapeType::FlowchartProcess, inf, 0, 2, 5, d.ParagraphRange()); },
       "Word shape: left is not a finite number"},
      {"font size not finite",
       [=](WordDocument& d) {
         // The font size is checked when SetSize is called on a shape that has already been added.
         d.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, 2, 5, d.ParagraphRange()).TextFrame().Font().SetSize(nan);
       },
       "Word shape: font size is not a finite number"},
      {"font size below 1", [](WordDocument& d) { d.SetContentFontSize(0.5); },
       "Word document: font size 0.5 is not between 1 and 1638"},
      {"font size above 1638",
       [](WordDocument& d) {
         d.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, 2, 5, d.ParagraphRange()).TextFrame().Font().SetSize(2000);
       },
       "Word shape: font size 2000 is not between 1 and 1638"},
      {"negative margin",
       [](WordDocument& d) {
         d.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, 2, 5, d.ParagraphRange()).TextFrame().SetMarginLeft(-1);
       },
       "Word shape: left margin -1 is negative"},
      {"transparency above 1",
       [](WordDocument& d) {
         d.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, 2, 5, d.ParagraphRange()).Fill().SetTransparency(1.5);
       },
       "Word shape: transparency 1.5 is not between 0 and 1"},
      {"closed document",
       [](WordDocument& d) {
         // Once the document is closed, even asking for its Shapes throws.
         d.Close();
         d.Shapes();
       },
       "Word document: the document is closed"},
  };
  // Each case gets a fresh document. The call must throw WordError with exactly the listed
  // message. Reaching ADD_FAILURE means nothing was thrown, and any other exception type escapes
  // and fails the test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordDocument document;
    try {
      c.call(document);
      ADD_FAILURE() << "no error";
    } catch (const WordError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// A call that throws leaves nothing behind: the count stays 0 after both refusals.
TEST(WordDocumentTest, ARefusedShapeIsNotAdded) {
  WordDocument document;
  EXPECT_THROW(document.Shapes().AddShape(AutoShapeType::FlowchartProcess, 0, 0, -1, 5, document.ParagraphRange()),
               WordError);
  EXPECT_THROW(document.Shapes().AddPolyline({{0, 0}, {1, NAN}}, document.ParagraphRange()), WordError);
  EXPECT_EQ(document.Shapes().Count(), 0);
}

// A zero width and a polyline of two equal points are accepted as shapes, not errors.
TEST(WordDocumentTest, ZeroSizesAreShapesAsWordTakesThem) {
  WordDocument document;
  const WordShape& box =
      document.Shapes().AddShape(AutoShapeType::FlowchartProcess, 20, 60, 0, 0, document.ParagraphRange());
  EXPECT_EQ(box.Width(), 0);
  const WordShape& line = document.Shapes().AddPolyline({{5, 5}, {5, 5}}, document.ParagraphRange());
  EXPECT_EQ(line.Height(), 0);
}

}  // namespace
