// The main window's actions, menus and toolbar. One action serves a menu item and its button.
#include <QAction>
#include <QMenuBar>
#include <QToolBar>

#include <optional>

#include "CommandGuard.h"
#include "Main.h"
#include "ToolbarIcons.h"

namespace {

// One action to build. action is the TMainForm field that receives it; hint comes before icon
// here, unlike the menu rows.
struct ActionSpec {
  QAction* TMainForm::*action;
  const char* caption;
  QKeySequence shortcut;
  const char* hint;  // the toolbar button's hint; null keeps the caption
  std::optional<ToolIcon> icon;
};

using M = TMainForm;

// Each of the 29 action fields is listed once, so after CreateActions every field that kMenus and
// kToolBar read holds an action. The order here only decides the order of creation; menus and
// toolbar take their own order from the lists below.
const ActionSpec kActions[] = {
    {&M::MenuItem_Open, "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), "Open ", ToolIcon::Open},
    {&M::MenuItem_Reload, "Reload source file", QKeySequence(Qt::Key_F5), nullptr, {}},
    {&M::MenuItem_Save, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), "Save", ToolIcon::Save},
    {&M::MenuItem_SaveAll, "Save &all", {}, "Save all", ToolIcon::SaveAll},
    {&M::MenuItem_PrintChart, "Print chart", {}, nullptr, ToolIcon::PrintChart},
    {&M::MenuItem_PrintCode, "Print code", {}, nullptr, {}},
    {&M::MenuItem_Close, "Close", {}, nullptr, {}},
    {&M::MenuItem_CloseAll, "Close All", {}, nullptr, {}},
    {&M::MenuItem_Exit, "&Exit", {}, nullptr, {}},
    {&M::MenuItem_ZoomIn, "Zoom in", QKeySequence(Qt::CTRL | Qt::Key_I), "Zoom in", ToolIcon::ZoomIn},
    {&M::MenuItem_ZoomOut, "Zoom out", QKeySequence(Qt::CTRL | Qt::Key_U), "Zoom out", ToolIcon::ZoomOut},
    {&M::MenuItem_FullExpand, "Full expand", QKeySequence(Qt::CTRL | Qt::Key_E), "Full expand the selected node",
     ToolIcon::FullExpand},
    {&M::MenuItem_FullCollapse, "Full collapse", QKeySequence(Qt::CTRL | Qt::Key_R),
     "Full collapse the selected node", ToolIcon::FullCollapse},
    {&M::MenuItem_ShowLineNumbers, "Show line numbers", {}, nullptr, {}},
    {&M::MenuItem_Find, "Find ..", QKeySequence(Qt::CTRL | Qt::Key_F), "Find ..", ToolIcon::Find},
    {&M::MenuItem_SearchAgain, "Search Again", QKeySequence(Qt::Key_F3), nullptr, {}},
    {&M::MenuItem_ExportWord, "Export chart as Ms Word file", {}, "Export chart as Ms Word file", ToolIcon::ExportWord},
    {&M::MenuItem_ExportVisio, "Export chart as Visio file", {}, "Export chart as Visio file", ToolIcon::ExportVisio},
    {&M::MenuItem_ExportBitmap, "Export chart as Bitmap file", {}, "Export chart as Bitmap file",
     ToolIcon::ExportBitmap},
    {&M::MenuItem_ExportSVG, "Export chart as SVG file", {}, "Export chart as SVG file", ToolIcon::ExportSVG},
    {&M::MenuItem_ExportXML, "Export chart as XML file", {}, nullptr, ToolIcon::ExportXML},
    {&M::MenuItem_Options, "&Options", {}, "Options", ToolIcon::Options},
    {&M::MenuItem_TileHorizontally, "Tile &Horizontally", {}, nullptr, ToolIcon::TileHorizontally},
    {&M::MenuItem_TileVertically, "&Tile Vertically", {}, nullptr, ToolIcon::TileVertically},
    {&M::MenuItem_Cascade, "Tile &Cascade", {}, nullptr, ToolIcon::Cascade},
    {&M::MenuItem_NextWindow, "Next Window", QKeySequence(Qt::ALT | Qt::Key_End), nullptr, {}},
    {&M::MenuItem_Content, "&Content", QKeySequence(Qt::Key_F1), "Help", ToolIcon::Help},
    {&M::MenuItem_HomePage, "&Home Page", {}, nullptr, {}},
    {&M::MenuItem_About, "About", {}, nullptr, {}},
};

// Each item names an action field, which CreateActions must already have filled.
struct MenuSpec {
  const char* title;
  std::initializer_list<QAction* TMainForm::*> items;  // null: a separator
};

// Sets the menu bar's order and each menu's item order; an item may sit in only one menu, or it
// would appear twice.
const MenuSpec kMenus[] = {
    {"&File",
     {&M::MenuItem_Open, &M::MenuItem_Reload, nullptr, &M::MenuItem_Save, &M::MenuItem_SaveAll,
      &M::MenuItem_PrintChart, &M::MenuItem_PrintCode, nullptr, &M::MenuItem_Close, &M::MenuItem_CloseAll, nullptr,
      &M::MenuItem_Exit}},
    {"&Edit",
     {&M::MenuItem_ZoomIn, &M::MenuItem_ZoomOut, nullptr, &M::MenuItem_FullExpand, &M::MenuItem_FullCollapse,
      nullptr, &M::MenuItem_ShowLineNumbers}},
    {"Search", {&M::MenuItem_Find, &M::MenuItem_SearchAgain}},
    {"Tool",
     {&M::MenuItem_ExportWord, &M::MenuItem_ExportVisio, &M::MenuItem_ExportBitmap, &M::MenuItem_ExportSVG,
      &M::MenuItem_ExportXML, nullptr, &M::MenuItem_Options}},
    {"Windows",
     {&M::MenuItem_TileHorizontally, &M::MenuItem_TileVertically, &M::MenuItem_Cascade, nullptr,
      &M::MenuItem_NextWindow}},
    {"&Help", {&M::MenuItem_Content, nullptr, &M::MenuItem_HomePage, nullptr, &M::MenuItem_About}},
};

// Every non-null entry is also in kActions, so each button finds a created action.
const std::initializer_list<QAction* TMainForm::*> kToolBar = {
    &M::MenuItem_Open, nullptr, &M::MenuItem_FullExpand, &M::MenuItem_FullCollapse, &M::MenuItem_ZoomIn,
    &M::MenuItem_ZoomOut, nullptr, &M::MenuItem_Find, nullptr, &M::MenuItem_Save, &M::MenuItem_SaveAll, nullptr,
    &M::MenuItem_PrintChart, nullptr, &M::MenuItem_ExportWord, &M::MenuItem_ExportVisio, &M::MenuItem_ExportBitmap,
    &M::MenuItem_ExportSVG, &M::MenuItem_ExportXML, nullptr, &M::MenuItem_Options, nullptr, &M::MenuItem_Cascade,
    &M::MenuItem_TileHorizontally, &M::MenuItem_TileVertically, nullptr, &M::MenuItem_Content};

}  // namespace

void TMainForm::CreateActions() {
  for (const ActionSpec& spec : kActions) {
    // Parented to the window, which owns and deletes the actions.
    auto* action = new QAction(QString::fromUtf8(spec.caption), this);
    // The object name drops "&", so "&Exit" is named "Exit".
    action->setObjectName(QString::fromUtf8(spec.caption).remove('&'));
    action->setShortcut(spec.shortcut);
    if (spec.hint) action->setToolTip(QString::fromUtf8(spec.hint));
    if (spec.icon) action->setIcon(MakeToolIcon(*spec.icon));
    this->*spec.action = action;
  }
  // The table has no check flag, so this one action is made checkable by hand; it has to come
  // after the loop that creates it.
  MenuItem_ShowLineNumbers->setCheckable(true);
}

void TMainForm::CreateMenus() {
  for (const MenuSpec& spec : kMenus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(spec.title));
    // A null item adds a separator instead of an action.
    for (QAction* TMainForm::*item : spec.items) {
      if (item)
        menu->addAction(this->*item);
      else
        menu->addSeparator();
    }
  }
}

void TMainForm::CreateToolBar() {
  ToolBar_ = addToolBar("ToolBar");
  ToolBar_->setObjectName("ToolBar");
  // The toolbar is fixed in place and uses 16 by 16 icons.
  ToolBar_->setMovable(false);
  ToolBar_->setIconSize(QSize(16, 16));
  for (QAction* TMainForm::*item : kToolBar) {
    if (item)
      ToolBar_->addAction(this->*item);
    else
      ToolBar_->addSeparator();
  }
}

// Pairs each action with its handler; it must run after CreateActions, because it reads the action
// fields. Calling it twice would connect every action twice and run each handler twice per
// trigger.
void TMainForm::ConnectCommands() {
  const struct {
    QAction* TMainForm::*action;
    void (TMainForm::*handler)();
  } kHandlers[] = {
      {&M::MenuItem_Open, &M::MenuItem_OpenClick},
      {&M::MenuItem_Reload, &M::MenuItem_ReloadClick},
      {&M::MenuItem_Save, &M::MenuItem_SaveClick},
      {&M::MenuItem_SaveAll, &M::MenuItem_SaveAllClick},
      {&M::MenuItem_PrintChart, &M::MenuItem_PrintChartClick},
      {&M::MenuItem_PrintCode, &M::MenuItem_PrintCodeClick},
      {&M::MenuItem_Close, &M::MenuItem_CloseClick},
      {&M::MenuItem_CloseAll, &M::MenuItem_CloseAllClick},
      {&M::MenuItem_Exit, &M::MenuItem_ExitClick},
      {&M::MenuItem_ZoomIn, &M::ToolButton_ZoomInClick},
      {&M::MenuItem_ZoomOut, &M::ToolButton_ZoomOutClick},
      {&M::MenuItem_FullExpand, &M::ToolButton_ExpandClick},
      {&M::MenuItem_FullCollapse, &M::ToolButton_CollapseClick},
      {&M::MenuItem_ShowLineNumbers, &M::MenuItem_ShowLineNumbersClick},
      {&M::MenuItem_Find, &M::MenuItem_FindClick},
      {&M::MenuItem_SearchAgain, &M::MenuItem_SearchAgainClick},
      {&M::MenuItem_ExportBitmap, &M::MenuItem_ExportBitmapClick},
      {&M::MenuItem_ExportVisio, &M::MenuItem_ExportVisioClick},
      {&M::MenuItem_ExportWord, &M::MenuItem_ExportWordClick},
      {&M::MenuItem_ExportSVG, &M::MenuItem_ExportSVGClick},
      {&M::MenuItem_ExportXML, &M::MenuItem_ExportXMLClick},
      {&M::MenuItem_Options, &M::MenuItem_OptionsClick},
      {&M::MenuItem_TileHorizontally, &M::MenuItem_TileHorizontallyClick},
      {&M::MenuItem_TileVertically, &M::MenuItem_TileVerticallyClick},
      {&M::MenuItem_Cascade, &M::MenuItem_CascadeClick},
      {&M::MenuItem_NextWindow, &M::MenuItem_NextWindowClick},
      {&M::MenuItem_Content, &M::ToolButton_HelpClick},
      {&M::MenuItem_HomePage, &M::MenuItem_HomePageClick},
      {&M::MenuItem_About, &M::MenuItem_AboutClick},
  };
  // Each handler runs inside RunGuarded, so a failing command is reported instead of leaving the
  // event loop. The handler pointer is copied into the lambda because the table is local to this
  // function.
  for (const auto& entry : kHandlers) {
    auto handler = entry.handler;
    connect(this->*entry.action, &QAction::triggered, this,
            [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); });
  }
}
