// Chart printing over a real document window: the report's page carries the window's chart image,
// and its preview zooms, saves, loads and prints it.
#include "PrintFixture.h"

#include <QMenu>
#include <QPdfView>
#include <QToolBar>

#include "../SpecialFiles.h"

namespace {

// The picture object's corner on the page, in pixels at 96 per inch.
const QPoint kCorner(15, 43);

class ReportPreviewTest : public PrintTest {
 protected:
  // Prints the chart of the active window; its preview is shown, handed to body and closed.
  void InPreview(const std::function<void(TForm_ReportPreview&)>& body) { InDialog(form_->MenuItem_PrintChart, body); }

  // The page as the preview's document renders it.
  static QImage Shown(TForm_ReportPreview& preview) { return preview.Document.render(0, QSize(397, 561)); }

  // The active window's chart image.
  QImage Chart() const { return form_->ActiveView()->Image.Whole().convertToFormat(QImage::Format_RGB32); }
};

// Whether the page's pixel at the chart's point x, y lies, channel by channel, within the colours of
// the chart's pixels around that point: the page is resampled, so an edge may blend its neighbours,
// but a plain area keeps its colour.
bool ChartPixelShown(const QImage& page, const QImage& chart, int x, int y) {
  const QColor shown = page.pixelColor(kCorner + QPoint(x, y));
  const int channels[3] = {shown.red(), shown.green(), shown.blue()};
  for (int c = 0; c < 3; ++c) {
    int low = 255, high = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QColor near = chart.pixelColor(x + dx, y + dy);
        const int value = c == 0 ? near.red() : c == 1 ? near.green() : near.blue();
        low = std::min(low, value);
        high = std::max(high, value);
      }
    if (channels[c] < low - 24 || channels[c] > high + 24) return false;
  }
  return true;
}

// Whether page (at 96 per inch) shows chart from the picture object's corner at its own size.
void ExpectChartOnPage(const QImage& page, const QImage& chart) {
  ASSERT_EQ(page.size(), QSize(794, 1123));
  int compared = 0;
  for (int y = 1; y < chart.height() - 1; y += 3)
    for (int x = 1; x < chart.width() - 1; x += 3, ++compared)
      ASSERT_TRUE(ChartPixelShown(page, chart, x, y)) << "at " << x << "," << y;
  EXPECT_GT(compared, 1000);
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(chart.width() + 3, 5)), Qt::white));
  EXPECT_TRUE(NearColor(page.pixelColor(kCorner + QPoint(5, chart.height() + 3)), Qt::white));
}

TEST_F(ReportPreviewTest, ThePreviewShowsTheChartOnTheReportsPage) {
  Open({Write("a.php", kPhpA)});
  const QString saved = ScratchFile("chart.pdf");
  InPreview([&](TForm_ReportPreview& preview) {
    EXPECT_EQ(preview.windowTitle(), "Preview - Orvane");
    QStringList buttons;
    for (QAction* action : preview.ToolBar->actions()) buttons << action->text();
    EXPECT_EQ(buttons, (QStringList{"Zoom", "Load", "Save", "Print", "Exit"}));
    EXPECT_EQ(preview.Document.pageCount(), 1);
    dialogs_.Answer({saved});
    preview.SaveBtn->trigger();
  });
  EXPECT_EQ(modal_.Shown(), std::vector<QString>{"ReportPreview"});
  EXPECT_EQ(dialogs_.Requests().back().DefaultExtension, "pdf");
  EXPECT_EQ(PdfPageCount(saved), 1);
  ExpectChartOnPage(RenderPdfPage(saved, 1, 96), Chart());
}

TEST_F(ReportPreviewTest, AChartLargerThanThePagePaintsAndShowsOnlyThePagesPart) {
  GlobalConfig.Scale = 12;
  Open({Write("a.php", kPhpA)});
  ChartTiles& image = form_->ActiveView()->Image;
  const QRect page(0, 0, 721, 1003);
  ASSERT_TRUE(image.Rect().contains(page) && image.Rect() != page);
  const int tilesOfTheChart =
      (image.width() / ChartTiles::kTileSide + 1) * (image.height() / ChartTiles::kTileSide + 1);
  const QString saved = ScratchFile("chart.pdf");
  InPreview([&](TForm_ReportPreview& preview) {
    dialogs_.Answer({saved});
    preview.SaveBtn->trigger();
  });
  EXPECT_LT(image.CachedTileCount(), tilesOfTheChart / 2);
  ExpectChartOnPage(RenderPdfPage(saved, 1, 96), image.Render(page).convertToFormat(QImage::Format_RGB32));
}

TEST_F(ReportPreviewTest, ASavedReportLoadsBackAsTheSamePage) {
  Open({Write("a.php", kPhpA)});
  const QString saved = ScratchFile("first.pdf");
  QImage page;
  QByteArray pages;
  InPreview([&](TForm_ReportPreview& preview) {
    page = Shown(preview);
    pages = preview.Pages();
    dialogs_.Answer({saved});
    preview.SaveBtn->trigger();
    preview.ExitBtn->trigger();
    EXPECT_FALSE(preview.isVisible());
  });

  // Another chart in a new preview, then the saved report loaded into it.
  form_->ActiveView()->SpTBXItem_NSChart->trigger();
  const QString notPdf = Write("notes.pdf", "just text");
  InPreview([&](TForm_ReportPreview& preview) {
    EXPECT_NE(Shown(preview), page);
    dialogs_.Answer({saved});
    preview.LoadBtn->trigger();
    EXPECT_EQ(dialogs_.Requests().back().Kind, platform::FileDialogKind::Open);
    EXPECT_EQ(Shown(preview), page);
    EXPECT_EQ(preview.Pages(), pages);

    // A file that is no PDF document is refused and the page stays.
    dialogs_.Answer({notPdf});
    preview.LoadBtn->trigger();
    ASSERT_EQ(messages_.Texts().size(), 1u);
    EXPECT_NE(messages_.Texts()[0].find(notPdf.toStdString()), std::string::npos);
    EXPECT_EQ(Shown(preview), page);

    // So is a pipe, without waiting for a writer.
    const std::string pipe = ScratchFile("pipe.pdf").toStdString();
    MakeFifo(pipe);
    const PipeReaderRelease release(pipe);
    dialogs_.Answer({QString::fromStdString(pipe)});
    preview.LoadBtn->trigger();
    ASSERT_EQ(messages_.Texts().size(), 2u);
    EXPECT_EQ(messages_.Texts()[1], "Cannot read " + pipe + ": it is a named pipe, not a regular file");
    EXPECT_EQ(Shown(preview), page);
  });
}

TEST_F(ReportPreviewTest, PrintingUsesTheTemplatesPrinterWhenInstalledElseTheCurrentOne) {
  Open({Write("a.php", kPhpA)});
  const struct {
    QStringList Installed;
    QString Current;
    QString Expected;
  } cases[] = {
      {{"Laser", "Microsoft Office Document Image Writer"}, "Laser", "Microsoft Office Document Image Writer"},
      {{"Laser", "Ink"}, "Ink", "Ink"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected.toStdString());
    OfferPrinters(c.Installed, c.Current);
    InPreview([](TForm_ReportPreview& preview) { preview.PrintBtn->trigger(); });
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].Printer, c.Expected);
    EXPECT_EQ(Jobs()[0].DocName, "Orvane");
    ExpectChartOnPage(RenderPdfPage(Jobs()[0].File, 1, 96), Chart());
  }
  EXPECT_TRUE(messages_.Requests().empty());
}

TEST_F(ReportPreviewTest, WithoutAPrinterThePagesCanBeSavedAsPdf) {
  Open({Write("a.php", kPhpA)});
  OfferPrinters({}, "");
  const QString pdf = ScratchFile("instead.pdf");
  QByteArray pages;
  InPreview([&](TForm_ReportPreview& preview) {
    messages_.Answer(MessageAnswer::No);
    preview.PrintBtn->trigger();
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kNoPrinterText});
    EXPECT_EQ(dialogs_.Requests().size(), 1u);  // the open dialog only

    messages_.Answer(MessageAnswer::Yes);
    dialogs_.Answer({pdf});
    preview.PrintBtn->trigger();
    pages = preview.Pages();
  });
  EXPECT_EQ(ReadBytes(pdf.toStdString()), pages.toStdString());
}

TEST_F(ReportPreviewTest, TheZoomChoicesSetThePageViewsZoom) {
  Open({Write("a.php", kPhpA)});
  InPreview([](TForm_ReportPreview& preview) {
    QStringList choices;
    for (QAction* action : preview.ZoomBtn->menu()->actions()) choices << action->text();
    EXPECT_EQ(choices, (QStringList{"Page width", "Whole page", "200%", "150%", "100%", "75%", "50%", "25%"}));
    preview.ZoomBtn->menu()->actions()[1]->trigger();
    EXPECT_EQ(preview.PageView->zoomMode(), QPdfView::ZoomMode::FitInView);
    preview.ZoomBtn->menu()->actions()[2]->trigger();
    EXPECT_EQ(preview.PageView->zoomMode(), QPdfView::ZoomMode::Custom);
    EXPECT_DOUBLE_EQ(preview.PageView->zoomFactor(), 2.0);
  });
}

}  // namespace
