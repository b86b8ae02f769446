// The main window's commands: one table, menu by menu, from which the actions, the menus, the
// toolbar and the shortcuts the editors leave alone are built. One action serves a menu item and
// its toolbar button. Every command is always enabled; one that needs a document window does
// nothing without one.
#include "MainCommands.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

#include <optional>

#include "CommandGuard.h"
#include "Main.h"
#include "ToolbarIcons.h"

namespace {

using M = TMainForm;

// CheckItem is turned into a checkable action in CreateActions; Plain items are not checkable.
enum class ItemKind {
  Plain,
  CheckItem,  // flips its check when chosen, before its handler runs; starts unchecked
};

// One row of the command table. Action names the TMainForm field that receives the created
// QAction, and Handler is the member function its trigger calls. Rows that give six values keep
// Kind at Plain.
struct Command {
  QAction* TMainForm::*Action;  // null: a separator
  const char* Caption;
  // Left empty when the command has no key; MainCommandShortcuts gathers only the non-empty ones.
  QKeySequence Shortcut;
  std::optional<ToolIcon> Icon;
  const char* Hint;  // the toolbar button's hint; null keeps the caption
  void (TMainForm::*Handler)();
  ItemKind Kind = ItemKind::Plain;
};

// Value-initialized, so Action is null and every loop reads the row as a separator; its null
// Handler is never connected, because CreateActions skips the row.
const Command kSeparator{};

struct Menu {
  const char* Title;
  std::initializer_list<Command> Items;
};

// The order sets the menu bar, each menu's items, and the order in which actions are created. Each
// of the 29 action fields of TMainForm appears exactly once, so each is created once. A new
// command needs its field in Main.h and a row here; its button goes in kToolBar.
const Menu kMenus[] = {
    {"&File",
     {
         {&M::MenuItem_Open, "&Open", Qt::CTRL | Qt::Key_O, ToolIcon::Open, "Open ", &M::MenuItem_OpenClick},
         {&M::MenuItem_Reload, "Reload source file", Qt::Key_F5, {}, nullptr, &M::MenuItem_ReloadClick},
         kSeparator,
         {&M::MenuItem_Save, "&Save", Qt::CTRL | Qt::Key_S, ToolIcon::Save, "Save", &M::MenuItem_SaveClick},
         {&M::MenuItem_SaveAll, "Save &all", {}, ToolIcon::SaveAll, "Save all", &M::MenuItem_SaveAllClick},
         {&M::MenuItem_PrintChart, "Print chart", {}, ToolIcon::PrintChart, nullptr, &M::MenuItem_PrintChartClick},
         {&M::MenuItem_PrintCode, "Print code", {}, {}, nullptr, &M::MenuItem_PrintCodeClick},
         kSeparator,
         {&M::MenuItem_Close, "Close", {}, {}, nullptr, &M::MenuItem_CloseClick},
         {&M::MenuItem_CloseAll, "Close All", {}, {}, nullptr, &M::MenuItem_CloseAllClick},
         kSeparator,
         {&M::MenuItem_Exit, "&Exit", {}, {}, nullptr, &M::MenuItem_ExitClick},
     }},
    {"&Edit",
     {
         {&M::MenuItem_ZoomIn, "Zoom in", Qt::CTRL | Qt::Key_I, ToolIcon::ZoomIn, "Zoom in",
          &M::ToolButton_ZoomInClick},
         {&M::MenuItem_ZoomOut, "Zoom out", Qt::CTRL | Qt::Key_U, ToolIcon::ZoomOut, "Zoom out",
          &M::ToolButton_ZoomOutClick},
         kSeparator,
         {&M::MenuItem_FullExpand, "Full expand", Qt::CTRL | Qt::Key_E, ToolIcon::FullExpand,
          "Full expand the selected node", &M::ToolButton_ExpandClick},
         {&M::MenuItem_FullCollapse, "Full collapse", Qt::CTRL | Qt::Key_R, ToolIcon::FullCollapse,
          "Full collapse the selected node", &M::ToolButton_CollapseClick},
         kSeparator,
         {&M::MenuItem_ShowLineNumbers,
          "Show line numbers",
          {},
          {},
          nullptr,
          &M::MenuItem_ShowLineNumbersClick,
          ItemKind::CheckItem},
     }},
    {"Search",
     {
         {&M::MenuItem_Find, "Find ..", Qt::CTRL | Qt::Key_F, ToolIcon::Find, "Find ..", &M::MenuItem_FindClick},
         {&M::MenuItem_SearchAgain, "Search Again", Qt::Key_F3, {}, nullptr, &M::MenuItem_SearchAgainClick},
     }},
    {"Tool",
     {
         {&M::MenuItem_ExportWord,
          "Export chart as Ms Word file",
          {},
          ToolIcon::ExportWord,
          "Export chart as Ms Word file",
          &M::MenuItem_ExportWordClick},
         {&M::MenuItem_ExportVisio,
          "Export chart as Visio file",
          {},
          ToolIcon::ExportVisio,
          "Export chart as Visio file",
          &M::MenuItem_ExportVisioClick},
         {&M::MenuItem_ExportBitmap,
          "Export chart as Bitmap file",
          {},
          ToolIcon::ExportBitmap,
          "Export chart as Bitmap file",
          &M::MenuItem_ExportBitmapClick},
         {&M::MenuItem_ExportSVG,
          "Export chart as SVG file",
          {},
          ToolIcon::ExportSVG,
          "Export chart as SVG file",
          &M::MenuItem_ExportSVGClick},
         {&M::MenuItem_ExportXML,
          "Export chart as XML file",
          {},
          ToolIcon::ExportXML,
          nullptr,
          &M::MenuItem_ExportXMLClick},
         kSeparator,
         {&M::MenuItem_Options, "&Options", {}, ToolIcon::Options, "Options", &M::MenuItem_OptionsClick},
     }},
    {"Windows",
     {
         {&M::MenuItem_TileHorizontally,
          "Tile &Horizontally",
          {},
          ToolIcon::TileHorizontally,
          nullptr,
          &M::MenuItem_TileHorizontallyClick},
         {&M::MenuItem_TileVertically,
          "&Tile Vertically",
          {},
          ToolIcon::TileVertically,
          nullptr,
          &M::MenuItem_TileVerticallyClick},
         {&M::MenuItem_Cascade, "Tile &Cascade", {}, ToolIcon::Cascade, nullptr, &M::MenuItem_CascadeClick},
         kSeparator,
         {&M::MenuItem_NextWindow, "Next Window", Qt::ALT | Qt::Key_End, {}, nullptr, &M::MenuItem_NextWindowClick},
     }},
    {"&Help",
     {
         {&M::MenuItem_Content, "&Content", Qt::Key_F1, ToolIcon::Help, "Help", &M::ToolButton_HelpClick},
         kSeparator,
         {&M::MenuItem_HomePage, "&Home Page", {}, {}, nullptr, &M::MenuItem_HomePageClick},
         kSeparator,
         {&M::MenuItem_About, "About", {}, {}, nullptr, &M::MenuItem_AboutClick},
     }},
};

// The toolbar's buttons in order, each the action of its menu item; null: a separator.
const std::initializer_list<QAction* TMainForm::*> kToolBar = {&M::MenuItem_Open,
                                                               nullptr,
                                                               &M::MenuItem_FullExpand,
                                                               &M::MenuItem_FullCollapse,
                                                               &M::MenuItem_ZoomIn,
                                                               &M::MenuItem_ZoomOut,
                                                               nullptr,
                                                               &M::MenuItem_Find,
                                                               nullptr,
                                                               &M::MenuItem_Save,
                                                               &M::MenuItem_SaveAll,
                                                               nullptr,
                                                               &M::MenuItem_PrintChart,
                                                               nullptr,
                                                               &M::MenuItem_ExportWord,
                                                               &M::MenuItem_ExportVisio,
                                                               &M::MenuItem_ExportBitmap,
                                                               &M::MenuItem_ExportSVG,
                                                               &M::MenuItem_ExportXML,
                                                               nullptr,
                                                               &M::MenuItem_Options,
                                                               nullptr,
                                                               &M::MenuItem_Cascade,
                                                               &M::MenuItem_TileHorizontally,
                                                               &M::MenuItem_TileVertically,
                                                               nullptr,
                                                               &M::MenuItem_Content};

}  // namespace

// Separators carry an empty shortcut and are skipped. The table gives 11 keys: Ctrl+O, F5, Ctrl+S,
// Ctrl+I, Ctrl+U, Ctrl+E, Ctrl+R, Ctrl+F, F3, Alt+End and F1.
QList<QKeySequence> MainCommandShortcuts() {
  QList<QKeySequence> shortcuts;
  for (const Menu& menu : kMenus)
    for (const Command& command : menu.Items)
      if (!command.Shortcut.isEmpty()) shortcuts << command.Shortcut;
  return shortcuts;
}

void TMainForm::CreateActions() {
  for (const Menu& menu : kMenus)
    for (const Command& command : menu.Items) {
      // Separator rows create nothing.
      if (!command.Action) continue;
      // Parented to the window, which therefore owns and deletes every action.
      auto* action = new QAction(QString::fromUtf8(command.Caption), this);
      // The mnemonic marker is dropped from the object name, so "Save &all" is named "Save all"
      // and "&Open" is named "Open".
      action->setObjectName(QString::fromUtf8(command.Caption).remove('&'));
      action->setShortcut(command.Shortcut);
      if (command.Hint) action->setToolTip(QString::fromUtf8(command.Hint));
      if (command.Icon) action->setIcon(MakeToolIcon(*command.Icon));
      action->setCheckable(command.Kind == ItemKind::CheckItem);
      // The handler is copied into the lambda, because the table row is not captured.
      const auto handler = command.Handler;
      connect(action, &QAction::triggered, this,
              [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); });
      // This write is what CreateMenus and CreateToolBar later read, which is why this function
      // must run before them.
      this->*command.Action = action;
    }
}

void TMainForm::CreateMenus() {
  for (const Menu& spec : kMenus) {
    // The "&" in a title such as "&File" becomes the menu's Alt-key mnemonic.
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(spec.Title));
    for (const Command& command : spec.Items) {
      if (command.Action)
        menu->addAction(this->*command.Action);
      else
        menu->addSeparator();
    }
  }
}

// The buttons reuse the menu actions, so a button and its menu item share one trigger, icon and
// hint.
void TMainForm::CreateToolBar() {
  toolBar_ = addToolBar("ToolBar");
  toolBar_->setObjectName("ToolBar");
  toolBar_->setMovable(false);
  toolBar_->setIconSize(QSize(16, 16));
  // A null entry becomes a separator; any other entry must already hold an action made by
  // CreateActions.
  for (QAction* TMainForm::*item : kToolBar) {
    if (item)
      toolBar_->addAction(this->*item);
    else
      toolBar_->addSeparator();
  }
}
