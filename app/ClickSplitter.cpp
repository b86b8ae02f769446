/*
 * Gives the splitter handles that note where a press happened and, on a release less than 3 pixels
 * away in Manhattan distance, ask the splitter to toggle its first pane. The toggle keeps the
 * total of the first two panes and remembers the first pane's size before collapsing it.
 */
#include "ClickSplitter.h"

#include <QMouseEvent>

namespace {

class ClickSplitterHandle : public QSplitterHandle {
 public:
  ClickSplitterHandle(Qt::Orientation orientation, ClickSplitter* parent)
      : QSplitterHandle(orientation, parent), owner_(parent) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->globalPosition().toPoint();
    // The press point is recorded before the base handler starts its drag.
    QSplitterHandle::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QSplitterHandle::mouseReleaseEvent(event);
    if ((event->globalPosition().toPoint() - pressed_).manhattanLength() < 3) owner_->ToggleFirstPane();
  }

 private:
  ClickSplitter* owner_;
  QPoint pressed_;
};

}  // namespace

ClickSplitter::ClickSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

void ClickSplitter::ToggleFirstPane() {
  QList<int> sizes = this->sizes();
  if (sizes.size() < 2) return;
  const int total = sizes[0] + sizes[1];
  if (sizes[0] > 0) {
    restoreSize_ = sizes[0];
    sizes[0] = 0;
  } else {
    // Example: a total of 600 with no saved size gives 200. A saved size is capped at the current
    // total.
    sizes[0] = std::min(restoreSize_ > 0 ? restoreSize_ : total / 3, total);
  }
  sizes[1] = total - sizes[0];
  setSizes(sizes);
}

QSplitterHandle* ClickSplitter::createHandle() { return new ClickSplitterHandle(orientation(), this); }
