// A panel with a bold title bar carrying items and a minimise button above its body; minimising
// leaves only the title bar and gives the rest of the panel's room to its neighbours.
#pragma once

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

class TitledPanel : public QWidget {
  Q_OBJECT
 public:
  TitledPanel(const QString& title, QWidget* body, QWidget* parent = nullptr);

  // Puts an item on the title bar, before the minimise button.
  void AddTitleItem(QAction* action);
  // Minimises the panel, or restores it when it is minimised.
  void ToggleMinimized();
  bool IsMinimized() const { return minimized_; }

  QAction* MinimizeAction;

 private:
  QWidget* body_;
  QWidget* titleBar_;
  QHBoxLayout* titleLayout_;
  bool minimized_ = false;
};
