/*
 * Builds the small always-on-top window that names an analysis step. The constructor nests a
 * sunken frame, a raised aqua frame and a centred italic label in a fixed 325 by 45 window.
 * ShowStep recentres the window and sets the label before showing it, and ProgressWindow creates
 * the window when Form_progress is null.
 */
#include "ShowProgress.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

TForm_ShowProgress* Form_progress = nullptr;

TForm_ShowProgress::TForm_ShowProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Form_progress");
  setFixedSize(325, 45);
  // The panel: a lowered outer bevel around a raised inner one, aqua inside.
  auto* outer = new QFrame(this);
  outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inner = new QFrame(outer);
  inner->setObjectName("Panel1");
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  inner->setAutoFillBackground(true);
  QPalette palette = inner->palette();
  palette.setColor(QPalette::Window, QColor(0, 255, 255));
  inner->setPalette(palette);
  Label_Loading = new QLabel("Loading", inner);
  Label_Loading->setObjectName("Label_Loading");
  Label_Loading->setAlignment(Qt::AlignCenter);
  QFont font("Verdana");
  font.setPixelSize(13);
  font.setItalic(true);
  Label_Loading->setFont(font);
  // Each box gets a vertical layout holding one child with one-pixel margins, so the bevels and
  // the label fill the window one inside the other.
  for (auto [box, child] : {std::pair<QWidget*, QWidget*>{this, outer}, {outer, inner}, {inner, Label_Loading}}) {
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(child);
  }
}

void TForm_ShowProgress::ShowStep(const QString& caption, const QWidget* owner) {
  // The owner's rectangle in screen coordinates; a null or hidden owner gives the primary screen's
  // available area instead.
  const QRect area = owner && owner->isVisible() ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size())
                                                 : QGuiApplication::primaryScreen()->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
  Label_Loading->setText(caption);
  // Staying on top, the window comes to the front as it is shown.
  show();
}

TForm_ShowProgress& ProgressWindow() {
  if (!Form_progress) Form_progress = new TForm_ShowProgress();
  return *Form_progress;
}
