// A splitter whose handle, clicked without dragging, collapses its first pane or restores it.
#pragma once

#include <QSplitter>

class ClickSplitter : public QSplitter {
  Q_OBJECT
 public:
  explicit ClickSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

  // Collapses the first pane to nothing, or gives it back the size it had.
  void ToggleFirstPane();

 protected:
  QSplitterHandle* createHandle() override;

 private:
  int restoreSize_ = 0;
};
