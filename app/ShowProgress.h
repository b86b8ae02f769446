// The progress window: a small borderless box, on top of everything, naming the current step of
// an analysis.
#pragma once

#include <QLabel>
#include <QWidget>

class TForm_ShowProgress : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_ShowProgress(QWidget* parent = nullptr);

  // Shows the window centred on owner (the screen when null) with caption as its step.
  void ShowStep(const QString& caption, const QWidget* owner);

  QLabel* Label_Loading;
};

// The program's one progress window; made on first use when start-up has not made it.
extern TForm_ShowProgress* Form_progress;
TForm_ShowProgress& ProgressWindow();
