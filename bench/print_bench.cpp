// Printing: preparing the chart report around the largest chart image, and rebuilding the code
// print preview's pages over long PHP sources.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPrintPreviewWidget>

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <string>

#include "CodePrintForm.h"
#include "PrintChart.h"

namespace {

// The report around a chart image of the largest flowchart size; only the part inside the picture
// object reaches the page.
void BM_PrepareReport(benchmark::State& state) {
  QImage chart(4000, 8000, QImage::Format_ARGB32_Premultiplied);
  chart.fill(Qt::white);
  for (int y = 0; y < chart.height(); y += 40) chart.setPixel(y % chart.width(), y, qRgb(128, 0, 0));
  TfrReport report;
  report.FindObject("Picture")->Picture = chart;
  QByteArray pages;
  for (auto _ : state) pages = PrepareReport(report);
  state.counters["pdf_bytes"] = double(pages.size());
}
BENCHMARK(BM_PrepareReport)->Unit(benchmark::kMillisecond);

QString PhpLines(int64_t lines) {
  std::string text = "<?php\n";
  for (int64_t i = 1; i < lines; ++i)
    text += "  $total += count($items) * " + std::to_string(i) + "; // line " + std::to_string(i) + "\n";
  return QString::fromStdString(text);
}

// FormShow of the code print preview: the pages of a PHP text of range(0) lines are laid out and
// painted again.
void BM_CodePreviewPages(benchmark::State& state) {
  QsciScintilla editor;
  QsciLexerHTML lexer;
  editor.setLexer(&lexer);
  editor.setText(PhpLines(state.range(0)));
  TForm_CodePrint form;
  form.Attach(&editor, "bench.php");
  for (auto _ : state) form.FormShow();
  state.counters["pages"] = form.SynEditPrintPreview->pageCount();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CodePreviewPages)->ArgsProduct({{1000, 10000, 50000}})->Unit(benchmark::kMillisecond);

// The first showing of a new preview form, which builds the pages once.
void BM_CodePreviewFirstShowing(benchmark::State& state) {
  QsciScintilla editor;
  QsciLexerHTML lexer;
  editor.setLexer(&lexer);
  editor.setText(PhpLines(state.range(0)));
  for (auto _ : state) {
    TForm_CodePrint form;
    form.Attach(&editor, "bench.php");
    form.show();
    form.close();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CodePreviewFirstShowing)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
