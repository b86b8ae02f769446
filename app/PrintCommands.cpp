// File > "Print chart" and "Print code": the active window's chart on the one-page report, and its
// source in the code print preview.
#include <QFileInfo>
#include <QScreen>

#include <cmath>

#include "CodePrintForm.h"
#include "CodeView.h"
#include "Main.h"
#include "ModalDialogSeam.h"
#include "ProductInfo.h"
#include "ReportPreview.h"

void TMainForm::MenuItem_PrintChartClick() {
  TForm_View* view = ActiveView();
  if (!view) return;
  TForm_Print& form = PrintForm();
  // The stored template always holds the picture object, which shows the chart from its top-left
  // corner: only that part is painted.
  TfrView* picture = form.frReport.FindObject("Picture");
  const QSize shown(int(std::ceil(picture->Frame.width())), int(std::ceil(picture->Frame.height())));
  picture->Picture = view->Image.Render(QRect(QPoint(0, 0), shown).intersected(view->Image.Rect()));
  form.ShowReport();
}

void TMainForm::MenuItem_PrintCodeClick() {
  TForm_View* view = ActiveView();
  if (!view) return;
  TForm_CodePrint& form = CodePrintForm();
  // The job is named after the file, as the chart's is after the program.
  const QString file = QFileInfo(view->FileName).fileName();
  form.Attach(view->SynEdit, file.isEmpty() ? QString(ProductName) : file);
  // Without a window manager maximising does nothing: take the screen first.
  form.setGeometry(screen()->availableGeometry());
  form.setWindowState(Qt::WindowMaximized);
  platform::ShowModalDialog(form);
}
