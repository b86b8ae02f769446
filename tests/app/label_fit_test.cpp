// Captions cut by the installed fonts: the boxes that grow, what moves to their right, the dialog
// that widens; and every dialog the program shows, with all of its text.
#include "LabelFit.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "MyOption.h"
#include "PrintFixture.h"

namespace {

// A dialog 300 wide; one row of a label and a combo, a second row, a panel and a right-aligned
// button bar: each case changes one caption width.
std::vector<PlacedBox> Form(int firstCaption, int secondCaption) {
  return {
      {-1, QRect(0, 0, 300, 200)},
      {0, QRect(8, 10, 60, 15), firstCaption},   // 1: label
      {0, QRect(100, 8, 120, 22)},               // 2: combo on the label's row
      {0, QRect(8, 40, 40, 15), secondCaption},  // 3: label of the second row
      {0, QRect(100, 38, 120, 22)},              // 4: combo in the same column as 2
      {0, QRect(230, 0, 62, 70)},                // 5: panel beside both rows
      {0, QRect(180, 170, 112, 30), 0, true},    // 6: button bar at the right edge
  };
}

TEST(FitBoxesToCaptions, BoxesMoveOnlyByWhatGrewToTheirLeft) {
  const struct {
    const char* Name;
    int First, Second;
    std::vector<QRect> Expected;
  } rows[] = {
      {"captions that fit keep every bound",
       60,
       30,
       {QRect(0, 0, 300, 200), QRect(8, 10, 60, 15), QRect(100, 8, 120, 22), QRect(8, 40, 40, 15),
        QRect(100, 38, 120, 22), QRect(230, 0, 62, 70), QRect(180, 170, 112, 30)}},
      {"a cut label grows, its column and the panel move, the dialog widens, the bar follows",
       67,
       30,
       {QRect(0, 0, 307, 200), QRect(8, 10, 67, 15), QRect(107, 8, 120, 22), QRect(8, 40, 40, 15),
        QRect(107, 38, 120, 22), QRect(237, 0, 62, 70), QRect(187, 170, 112, 30)}},
      {"the column moves by the most any of its rows grew",
       63,
       49,
       {QRect(0, 0, 309, 200), QRect(8, 10, 63, 15), QRect(109, 8, 120, 22), QRect(8, 40, 49, 15),
        QRect(109, 38, 120, 22), QRect(239, 0, 62, 70), QRect(189, 170, 112, 30)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(FitBoxesToCaptions(Form(row.First, row.Second)), row.Expected);
  }
}

TEST(FitBoxesToCaptions, ParentsWidenOnlyWhereTheirContentReachesFurtherRight) {
  const std::vector<PlacedBox> boxes = {
      {-1, QRect(0, 0, 400, 150)},    {0, QRect(0, 0, 200, 100)},  // 1: page
      {1, QRect(8, 8, 50, 15), 80},                                // 2: label on the page, 30 too narrow
      {1, QRect(60, 6, 100, 22)},                                  // 3: spin edit beside it
      {0, QRect(8, 110, 50, 15), 90},                              // 4: label below the page, with room to its right
      {0, QRect(8, 140, 384, 2)},                                  // 5: line across the dialog
  };
  EXPECT_EQ(FitBoxesToCaptions(boxes),
            (std::vector<QRect>{QRect(0, 0, 400, 150), QRect(0, 0, 230, 100), QRect(8, 8, 80, 15),
                                QRect(90, 6, 100, 22), QRect(8, 110, 90, 15), QRect(8, 140, 384, 2)}));
}

// Every label shows its whole text and overlaps none of the controls beside it.
void ExpectWholeText(QWidget& dialog) {
  SCOPED_TRACE(dialog.objectName().toStdString());
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->wordWrap()) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_GE(label->width(), label->sizeHint().width());
    for (QObject* sibling : label->parent()->children()) {
      auto* widget = qobject_cast<QWidget*>(sibling);
      if (widget && widget != label && widget->isVisible()) {
        EXPECT_FALSE(widget->geometry().intersects(label->geometry())) << widget->metaObject()->className();
      }
    }
    EXPECT_LE(label->mapTo(&dialog, QPoint(label->width(), 0)).x(), dialog.width());
  }
}

class DialogText : public PrintTest {};

TEST_F(DialogText, EveryDialogShowsAllOfItsText) {
  Open({Write("a.php", kPhpA)});
  int shown = 0;
  const auto check = [&](QDialog& dialog) {
    ExpectWholeText(dialog);
    ++shown;
  };
  InDialog<QDialog>(form_->MenuItem_Options, check);
  InDialog<QDialog>(form_->MenuItem_About, check);
  InDialog<QDialog>(form_->MenuItem_Find, check);
  InDialog<QDialog>(form_->MenuItem_PrintChart, check);
  InDialog<QDialog>(form_->MenuItem_PrintCode, check);
  EXPECT_EQ(shown, 5);
}

TEST_F(DialogText, TheOptionsControlsKeepTheirPlacesWhereTheTextFits) {
  // "&Tab stops" fits its 120 pixels with any installed font: its spin edit stays where it was.
  EXPECT_EQ(Form_Options->SpinEdit_TabStops->geometry(), QRect(128, 24, 97, 21));
  EXPECT_EQ(Form_Options->Button_Cancel->parentWidget()->geometry().right() + 1, Form_Options->width());
}

}  // namespace
