// The code print preview over a real document window: pages, margins and colours of the printed
// text, paging, zoom, status texts, and printing without a dialog or without a printer.
#include "PrintFixture.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <Qsci/qscilexerhtml.h>

namespace {

// PHP of lines lines: a function whose body is numbered assignments. 130 lines fill three pages.
std::string PhpLines(int lines) {
  // The text starts with the PHP tag and the function header, so the loop numbers assignments from
  // 3 and the closing brace is the last line; for 130 that gives 2 + 127 + 1 = 130 lines, and the
  // last assignment ends with the word "129".
  std::string text = "<?php\nfunction pages($x) {\n";
  for (int i = 3; i < lines; ++i) text += "  $x = $x + " + std::to_string(i) + "; // line " + std::to_string(i) + "\n";
  return text + "}\n";
}

// Each test opens a generated file through the fixture and runs the preview as a modal dialog from
// the main form's print-code menu item; the body runs while the dialog is shown, and the checks
// after InPreview see the dialog closed.
class CodePrintTest : public PrintTest {
 protected:
  // Opens a file of lines lines.
  void OpenLines(int lines) { Open({Write("pages.php", PhpLines(lines))}); }

  // Shows the code print preview of the active window, hands it to body and closes it.
  void InPreview(const std::function<void(TForm_CodePrint&)>& body) { InDialog(form_->MenuItem_PrintCode, body); }

  // The page status sits in the second status panel; the first one carries the action hints, as
  // the toolbar test reads it.
  static QString Page(const TForm_CodePrint& form) { return form.StatusPanel[1]->text(); }
};

TEST_F(CodePrintTest, PrintingPutsTheTextOnPagesInsideTheMarginsInItsHighlighterColours) {
  // The current printer is the second of two, so the job's printer name shows that printing goes
  // to the current printer and not to the first one listed.
  OfferPrinters({"Laser", "Ink"}, "Ink");
  OpenLines(130);
  QColor keywordColor;
  InPreview([&](TForm_CodePrint& form) {
    EXPECT_EQ(form.windowTitle(), "Orvane code preview");
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.SynEditPrintPreview->pageCount(), 3);
    keywordColor = form.Editor()->lexer()->color(QsciLexerHTML::PHPKeyword);
    // Printing is triggered inside the dialog; the job and PDF checks come after it has closed.
    form.PrintCmd->trigger();
  });
  EXPECT_EQ(modal_.Shown(), std::vector<QString>{"Form_CodePrint"});
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs()[0].Printer, "Ink");
  EXPECT_TRUE(messages_.Requests().empty());
  // The single file dialog request is the one made by Open, so printing to a real printer asks for
  // no file.
  EXPECT_EQ(dialogs_.Requests().size(), 1u);  // the open dialog only
  const QString pdf = Jobs()[0].File;
  EXPECT_EQ(PdfPageCount(pdf), 3);

  // Margins in points: 25 mm left, top and bottom, 15 mm right, on an A4 page.
  const double mm = 72 / 25.4;
  // With 72/25.4 points per millimetre the text area starts at about 70.9 pt on both axes and is
  // about 481.9 pt wide (170 mm) and 700.2 pt high (247 mm).
  const QRectF text(25 * mm, 25 * mm, (210 - 25 - 15) * mm, (297 - 50) * mm);
  const std::vector<PdfWord> words = PdfWords(pdf);
  // The 127 assignment lines each give several words, so a count above 500 shows the PDF's text
  // was extracted at all before the boxes are checked.
  ASSERT_GT(words.size(), 500u);
  // Every word box, widened by half a point on each side to allow for rounding, must lie inside
  // the text area.
  for (const PdfWord& word : words)
    ASSERT_TRUE(text.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.Box))
        << word.Text.toStdString() << " on page " << word.Page;
  // Searching from the end finds the last "129", the number in the final assignment's trailing
  // comment, which must fall on page 3.
  const auto lastLine = std::find_if(words.rbegin(), words.rend(), [](const PdfWord& w) { return w.Text == "129"; });
  ASSERT_NE(lastLine, words.rend());
  EXPECT_EQ(lastLine->Page, 3);

  // The keyword "function" is printed in the highlighter's keyword colour.
  const auto keyword = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.Text == "function"; });
  ASSERT_NE(keyword, words.end());
  // A black keyword colour would let plain text pass the pixel count below, so the test requires a
  // colour that differs from black.
  ASSERT_FALSE(NearColor(keywordColor, Qt::black));
  const int dpi = 144;
  const QImage page = RenderPdfPage(pdf, 1, dpi);
  // PDF boxes are in points at 72 per inch; scaling by 144/72 = 2 maps them onto the page rendered
  // at 144 dpi, so a word at x = 100 pt starts at pixel 200.
  const QRect box = QRectF(keyword->Box.topLeft() * dpi / 72, keyword->Box.size() * dpi / 72).toRect();
  int inKeywordColor = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      inKeywordColor += NearColor(page.pixelColor(x, y), keywordColor, 30);
  // More than 20 pixels within distance 30 of the keyword colour inside the word's box shows that
  // the glyphs themselves were painted in that colour.
  EXPECT_GT(inKeywordColor, 20);
}

TEST_F(CodePrintTest, PagingStopsAtBothEndsAndTheStatusNamesThePage) {
  OpenLines(130);
  InPreview([&](TForm_CodePrint& form) {
    EXPECT_EQ(Page(form), " Page: 1");
    // Each step names a toolbar action by pointer to member together with the page expected after
    // it; Prev on page 1 and the third Next on page 3 check that paging stops at both ends.
    const struct {
      QAction* TForm_CodePrint::*Action;
      int Expected;
    } steps[] = {{&TForm_CodePrint::PrevCmd, 1}, {&TForm_CodePrint::NextCmd, 2}, {&TForm_CodePrint::NextCmd, 3},
                 {&TForm_CodePrint::NextCmd, 3}, {&TForm_CodePrint::PrevCmd, 2}, {&TForm_CodePrint::FirstCmd, 1},
                 {&TForm_CodePrint::LastCmd, 3}};
    for (size_t i = 0; i < std::size(steps); ++i) {
      SCOPED_TRACE(i);
      (form.*steps[i].Action)->trigger();
      EXPECT_EQ(form.SynEditPrintPreview->currentPage(), steps[i].Expected);
      EXPECT_EQ(Page(form), " Page: " + QString::number(steps[i].Expected));
    }
    // Printing rebuilds the pages and keeps the page shown.
    OfferPrinters({"Laser"}, "Laser");
    form.PrintCmd->trigger();
    // The page stays at 3 after printing, with the printer offered just before the trigger.
    EXPECT_EQ(Page(form), " Page: 3");
  });
  // Every showing starts at page 1.
  InPreview([&](TForm_CodePrint& form) { EXPECT_EQ(Page(form), " Page: 1"); });
  // Two showings record two modal dialogs.
  EXPECT_EQ(modal_.Shown().size(), 2u);
}

TEST_F(CodePrintTest, AOnePageDocumentStaysOnPageOne) {
  OpenLines(10);
  InPreview([&](TForm_CodePrint& form) {
    EXPECT_EQ(form.SynEditPrintPreview->pageCount(), 1);
    // On a single page, Next, Prev and Last all leave the status at page 1.
    for (QAction* action : {form.NextCmd, form.PrevCmd, form.LastCmd}) {
      action->trigger();
      EXPECT_EQ(Page(form), " Page: 1");
    }
  });
}

// Whatever the previous showing scrolled to, the next one shows the top of page 1.
TEST_F(CodePrintTest, EveryShowingStartsAtTheTopOfPageOne) {
  // Each row shows a two-page file, moves to its last page and closes everything; the next file's
  // preview must then start at the top of page 1.
  const struct {
    const char* Name;
    int FirstLines, NextLines;
  } rows[] = {
      {"the same two-page file again", 80, 80},
      {"a one-page file after the last page of a two-page one", 80, 20},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    OpenLines(row.FirstLines);
    InPreview([&](TForm_CodePrint& form) {
      // The two-page premise is asserted, and a failing ASSERT leaves only this lambda.
      ASSERT_EQ(form.SynEditPrintPreview->pageCount(), 2);
      form.LastCmd->trigger();
    });
    form_->MenuItem_CloseAll->trigger();
    OpenLines(row.NextLines);
    InPreview([&](TForm_CodePrint& form) {
      EXPECT_EQ(Page(form), " Page: 1");
      const QGraphicsView* view = form.SynEditPrintPreview->findChild<QGraphicsView*>();
      ASSERT_TRUE(view);
      // Each page is an item placed at its paper's top left corner.
      double pageTop = std::numeric_limits<double>::max();
      // The smallest scene y over all items is the top edge of the first page.
      for (const QGraphicsItem* page : view->scene()->items()) pageTop = std::min(pageTop, page->scenePos().y());
      // The view's top maps at or above the page top and its bottom maps below it, so the top of
      // page 1 is on screen.
      EXPECT_LE(view->mapToScene(0, 0).y(), pageTop);
      EXPECT_GT(view->mapToScene(view->viewport()->rect().bottomLeft()).y(), pageTop);
    });
    form_->MenuItem_CloseAll->trigger();
  }
}

TEST_F(CodePrintTest, TheToolbarCarriesTheActionsWithTheirShortcutsAndHints) {
  // The stored hints: no printer names the print button.
  OfferPrinters({}, "");
  OpenLines(130);
  InPreview([&](TForm_CodePrint& form) {
    QStringList buttons;
    // Separators become "-" and every other action is flattened to text|shortcut|tooltip|status
    // tip, so the whole toolbar is compared in one check.
    for (QAction* action : form.ToolBar1->actions())
      buttons << (action->isSeparator() ? QString("-")
                                        : action->text() + "|" + action->shortcut().toString() + "|" +
                                              action->toolTip() + "|" + action->statusTip());
    EXPECT_EQ(buttons,
              (QStringList{"FirstCmd|Alt+F|First|Go to first page", "PrevCmd|Alt+P|Previous|Go to previous page",
                           "NextCmd|Alt+N|Next|Go to next page", "LastCmd|Alt+L|Last|Go to last page", "-",
                           "FitCmd|Alt+Z|Zoom|Zoom In/Out", "-", "PrintCmd|Ctrl+P|Print|Print the document", "-",
                           "CloseCmd|Alt+C|Close|Close Print Preview"}));
    // The zoom button's menu holds the two fit choices, a separator and then the fixed
    // percentages.
    QStringList zoomChoices;
    for (QAction* action : form.ToolButton3->menu()->actions())
      zoomChoices << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(zoomChoices, (QStringList{"Whole page", "Page width", "-", "25%", "50%", "100%", "200%", "400%"}));
    // The long part of a hint reaches the first status panel after two blanks.
    form.NextCmd->showStatusText(form.ToolBar1->widgetForAction(form.NextCmd));
    EXPECT_EQ(form.StatusPanel[0]->text(), "  Go to next page");
    // Key clicks go to the active window, so the test waits for the form to become active before
    // sending Alt+L.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Alt+L goes to the last page of the three, and Alt+C then hides the form.
    QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(Page(form), " Page: 3");
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(form.isVisible());
  });
}

TEST_F(CodePrintTest, ThePrintHintNamesTheCurrentPrinter) {
  OfferPrinters({"Laser", "Office Jet"}, "Office Jet");
  OpenLines(10);
  InPreview([&](TForm_CodePrint& form) {
    // With a current printer, its name appears in parentheses in the tooltip and after "on" in the
    // status hint.
    EXPECT_EQ(form.PrintCmd->toolTip(), "Print (Office Jet)");
    form.PrintCmd->showStatusText(&form);
    EXPECT_EQ(form.StatusPanel[0]->text(), "  Print the document on Office Jet");
  });
}

TEST_F(CodePrintTest, WithoutAPrinterTheHintStaysAndPrintingOffersAPdfFile) {
  OfferPrinters({}, "");
  OpenLines(130);
  const QString pdf = ScratchFile("code.pdf");
  InPreview([&](TForm_CodePrint& form) {
    EXPECT_EQ(form.PrintCmd->toolTip(), "Print");
    EXPECT_EQ(form.PrintCmd->statusTip(), "Print the document");

    // Answering No prints nothing and opens no file dialog, so the request count stays at the one
    // made by Open.
    messages_.Answer(MessageAnswer::No);
    form.PrintCmd->trigger();
    ASSERT_EQ(messages_.Texts(), std::vector<std::string>{kNoPrinterText});
    EXPECT_EQ(messages_.Requests()[0].Buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(dialogs_.Requests().size(), 1u);

    // Answering Yes opens a save dialog, which is scripted to return the scratch path; the three
    // pages are written there as a PDF and no printer job is queued.
    messages_.Answer(MessageAnswer::Yes);
    dialogs_.Answer({pdf});
    form.PrintCmd->trigger();
  });
  ASSERT_EQ(dialogs_.Requests().size(), 2u);
  EXPECT_EQ(dialogs_.Requests()[1].DefaultExtension, "pdf");
  EXPECT_EQ(PdfPageCount(pdf), 3);
  EXPECT_TRUE(Jobs().empty());
  // Both print attempts raise the no-printer question once each.
  EXPECT_EQ(messages_.Requests().size(), 2u);
}

TEST_F(CodePrintTest, MouseClicksAndZoomChoicesSetTheScale) {
  OpenLines(10);
  using Mode = PreviewScaleMode;
  InPreview([&](TForm_CodePrint& form) {
    QWidget* page = form.SynEditPrintPreview->findChild<QGraphicsView*>()->viewport();
    // click returns a closure for one button, so the steps table can hold mouse clicks alongside
    // menu calls.
    const auto click = [page](Qt::MouseButton button) { return [page, button] { QTest::mouseClick(page, button); }; };
    // Trace: a left click doubles 100 to 200 and a right click halves it back; choosing 25 stores
    // user-scaled 25; the zoom button switches to whole page and keeps 25 as its percent; a left
    // click in whole page returns to user-scaled 100.
    const struct {
      const char* Name;
      std::function<void()> Act;
      PreviewScale Expected;
      QPrintPreviewWidget::ZoomMode Shown;
    } steps[] = {
        {"starts user-scaled at 100", [] {}, {Mode::UserScaled, 100}, QPrintPreviewWidget::CustomZoom},
        {"left click", click(Qt::LeftButton), {Mode::UserScaled, 200}, QPrintPreviewWidget::CustomZoom},
        {"right click", click(Qt::RightButton), {Mode::UserScaled, 100}, QPrintPreviewWidget::CustomZoom},
        {"page width", [&] { form.Fitto1Click(-2); }, {Mode::PageWidth, 100}, QPrintPreviewWidget::FitToWidth},
        {"25%", [&] { form.Fitto1Click(25); }, {Mode::UserScaled, 25}, QPrintPreviewWidget::CustomZoom},
        {"zoom button", [&] { form.ZoomCmd->trigger(); }, {Mode::WholePage, 25}, QPrintPreviewWidget::FitInView},
        {"left click in whole page", click(Qt::LeftButton), {Mode::UserScaled, 100}, QPrintPreviewWidget::CustomZoom},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.Name);
      step.Act();
      EXPECT_EQ(form.Scale.Mode, step.Expected.Mode);
      EXPECT_EQ(form.Scale.Percent, step.Expected.Percent);
      EXPECT_EQ(form.SynEditPrintPreview->zoomMode(), step.Shown);
    }
    // After the last step the stored user scale of 100 shows as a zoom factor of 1.0.
    EXPECT_DOUBLE_EQ(form.SynEditPrintPreview->zoomFactor(), 1.0);
    // The form closes in whole-page mode after 400 was chosen, which the next showing checks.
    form.Fitto1Click(400);
    form.ZoomCmd->trigger();
  });
  // The form keeps its scale between showings; a rebuild in a fit mode stores 100.
  InPreview([&](TForm_CodePrint& form) { EXPECT_EQ(form.Scale, (PreviewScale{Mode::WholePage, 100})); });
}

// With no document window open, neither print menu item shows a dialog, queues a job or raises a
// message.
TEST_F(CodePrintTest, ThePrintCommandsDoNothingWithoutADocumentWindow) {
  OfferPrinters({"Laser"}, "Laser");
  form_->MenuItem_PrintCode->trigger();
  form_->MenuItem_PrintChart->trigger();
  EXPECT_TRUE(modal_.Shown().empty());
  EXPECT_TRUE(Jobs().empty());
  EXPECT_TRUE(messages_.Requests().empty());
}

}  // namespace
