// Printing on a real CUPS queue: the default queue, a cups-pdf printer that
// scripts/cups-pdf-queue.sh makes (CI runs it), gets both print jobs, named, and writes them as PDF
// files; a queue that refuses jobs is reported. Without such a queue the tests are skipped.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

#include <cups/cups.h>

#include <map>

#include "PrintFixture.h"

namespace {

struct CupsJob {
  QString Title;
  ipp_jstate_t State;
};

// Every job CUPS knows for queue, by id.
std::map<int, CupsJob> QueueJobs(const QString& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
  std::map<int, CupsJob> byId;
  for (int i = 0; i < count; ++i) byId[jobs[i].id] = {QString::fromUtf8(jobs[i].title), jobs[i].state};
  cupsFreeJobs(count, jobs);
  return byId;
}

// The folder cups-pdf writes this user's jobs to, from its configuration.
QString CupsPdfFolder() {
  QFile conf("/etc/cups/cups-pdf.conf");
  QString folder = "${HOME}/PDF";
  if (conf.open(QIODevice::ReadOnly))
    for (const QString& line : QString::fromUtf8(conf.readAll()).split('\n'))
      if (line.startsWith("Out ")) folder = line.mid(4).trimmed();
  return folder.replace("${HOME}", QDir::homePath()).replace("${USER}", qEnvironmentVariable("USER"));
}

class CupsPrint : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    queue_ = QPrinterInfo::defaultPrinterName();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    const char* uri = dest ? cupsGetOption("device-uri", dest->num_options, dest->options) : nullptr;
    const bool pdfQueue = uri && QString(uri).startsWith("cups-pdf:");
    cupsFreeDests(dest ? 1 : 0, dest);
    if (queue_.isEmpty() || !pdfQueue) GTEST_SKIP() << "no default cups-pdf queue: run scripts/cups-pdf-queue.sh";
    Open({Write("a.php", kPhpA)});
    before_ = QueueJobs(queue_);
  }

  // The jobs made since the test began, once CUPS has finished each.
  std::map<int, CupsJob> FinishedNewJobs() const {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      std::map<int, CupsJob> jobs = QueueJobs(queue_);
      for (const auto& [id, job] : before_) jobs.erase(id);
      bool pending = false;
      for (const auto& [id, job] : jobs) pending |= job.State < IPP_JSTATE_STOPPED;
      if (!pending || clock.elapsed() > 60000) return jobs;
      QThread::msleep(100);
    }
  }

  // The PDF file cups-pdf wrote for job id.
  static QString PrintedFile(int id) {
    const QStringList files = QDir(CupsPdfFolder()).entryList({QString("*job_%1.pdf").arg(id)}, QDir::Files);
    return files.size() == 1 ? QDir(CupsPdfFolder()).filePath(files.first()) : QString();
  }

  QString queue_;
  std::map<int, CupsJob> before_;
};

TEST_F(CupsPrint, BothPrintPathsReachTheQueueAsNamedJobs) {
  const QImage chart = form_->ActiveView()->Image.Whole().convertToFormat(QImage::Format_RGB32);
  int codePages = 0;
  InDialog<TForm_ReportPreview>(form_->MenuItem_PrintChart,
                                [](TForm_ReportPreview& preview) { preview.PrintBtn->trigger(); });
  InDialog<TForm_CodePrint>(form_->MenuItem_PrintCode, [&](TForm_CodePrint& preview) {
    codePages = preview.SynEditPrintPreview->pageCount();
    preview.PrintCmd->trigger();
  });
  EXPECT_TRUE(messages_.Texts().empty()) << messages_.Texts().front();
  const std::map<int, CupsJob> jobs = FinishedNewJobs();
  ASSERT_EQ(jobs.size(), 2u);
  const auto& [chartId, chartJob] = *jobs.begin();
  const auto& [codeId, codeJob] = *jobs.rbegin();
  EXPECT_EQ(chartJob.Title, "Orvane");
  EXPECT_EQ(codeJob.Title, "a.php");
  for (const auto& [id, job] : jobs) EXPECT_EQ(job.State, IPP_JSTATE_COMPLETED) << job.Title.toStdString();

  const QString chartFile = PrintedFile(chartId), codeFile = PrintedFile(codeId);
  ASSERT_FALSE(chartFile.isEmpty());
  ASSERT_FALSE(codeFile.isEmpty());
  EXPECT_EQ(PdfPageCount(chartFile), 1);
  EXPECT_EQ(PdfPageCount(codeFile), codePages);
  for (const QString& file : {chartFile, codeFile}) {
    EXPECT_NEAR(PdfPageSize(file).width(), 595.3, 1);  // A4, as both previews lay the pages out
    EXPECT_NEAR(PdfPageSize(file).height(), 841.9, 1);
  }

  // The chart at its own size from the picture object's corner (15, 43 at 96 per inch), and nothing
  // around it: every pixel outside the chart is white, right up to its edges (the queue's colour
  // conversion may take white to 254).
  const QImage page = RenderPdfPage(chartFile, 1, 96);
  const QRect area(QPoint(15, 43), chart.size());
  EXPECT_TRUE(NearColor(page.pixelColor(area.center()), chart.pixelColor(chart.rect().center()), 60));
  int notWhite = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (!area.adjusted(1, 1, -1, -1).contains(x, y) && qGray(page.pixel(x, y)) < 250) ++notWhite;
  EXPECT_EQ(notWhite, 0);
  QFile::remove(chartFile);
  QFile::remove(codeFile);
}

TEST_F(CupsPrint, AQueueThatRefusesJobsIsReported) {
  if (QProcess::execute("cupsreject", {queue_}) != 0)
    GTEST_SKIP() << "cupsreject " << queue_.toStdString() << " failed";
  struct Accept {
    QString Queue;
    ~Accept() { QProcess::execute("cupsaccept", {Queue}); }
  } accept{queue_};
  InDialog<TForm_ReportPreview>(form_->MenuItem_PrintChart,
                                [](TForm_ReportPreview& preview) { preview.PrintBtn->trigger(); });
  InDialog<TForm_CodePrint>(form_->MenuItem_PrintCode, [](TForm_CodePrint& preview) { preview.PrintCmd->trigger(); });
  const std::string refused = "Cannot print on " + queue_.toStdString() + ": ";
  const std::vector<std::string> texts = messages_.Texts();
  ASSERT_EQ(texts.size(), 2u);
  for (const std::string& text : texts) EXPECT_EQ(text.rfind(refused, 0), 0u) << text;
  EXPECT_TRUE(FinishedNewJobs().empty());
}

}  // namespace
