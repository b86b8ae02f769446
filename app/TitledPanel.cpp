#include "TitledPanel.h"

#include <QSplitter>
#include <QVBoxLayout>

TitledPanel::TitledPanel(const QString& title, QWidget* body, QWidget* parent) : QWidget(parent), body_(body) {
  titleBar_ = new QWidget(this);
  titleBar_->setAutoFillBackground(true);
  titleBar_->setBackgroundRole(QPalette::Button);
  titleLayout_ = new QHBoxLayout(titleBar_);
  titleLayout_->setContentsMargins(4, 1, 1, 1);
  titleLayout_->setSpacing(2);
  auto* label = new QLabel(title, titleBar_);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  titleLayout_->addWidget(label);
  titleLayout_->addStretch(1);
  MinimizeAction = new QAction("Min", this);
  MinimizeAction->setToolTip("Minimise or restore the panel");
  auto* minimize = new QToolButton(titleBar_);
  minimize->setDefaultAction(MinimizeAction);
  minimize->setAutoRaise(true);
  minimize->setArrowType(Qt::UpArrow);
  minimize->setToolButtonStyle(Qt::ToolButtonIconOnly);
  titleLayout_->addWidget(minimize);
  connect(MinimizeAction, &QAction::triggered, this, &TitledPanel::ToggleMinimized);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(titleBar_);
  layout->addWidget(body_, 1);
  // Keeps the title bar at the top once the body is hidden.
  layout->addStretch(0);
}

void TitledPanel::AddTitleItem(QAction* action) {
  auto* button = new QToolButton(titleBar_);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  // A tool button shows its action even when the action is hidden: follow the action.
  button->setVisible(action->isVisible());
  connect(action, &QAction::changed, button, [button, action] { button->setVisible(action->isVisible()); });
  titleLayout_->insertWidget(titleLayout_->count() - 1, button);
}

void TitledPanel::ToggleMinimized() {
  minimized_ = !minimized_;
  body_->setVisible(!minimized_);
  // The room given up is along the splitter that holds the panel: beside it, only as wide as the
  // title bar; above or below its neighbours, only as high.
  const auto* splitter = qobject_cast<const QSplitter*>(parentWidget());
  if (splitter && splitter->orientation() == Qt::Horizontal)
    setMaximumWidth(minimized_ ? titleBar_->sizeHint().width() : QWIDGETSIZE_MAX);
  else
    setMaximumHeight(minimized_ ? titleBar_->sizeHint().height() : QWIDGETSIZE_MAX);
}
