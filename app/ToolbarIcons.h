// The pictures of the main window's toolbar buttons and menu items, drawn by the program.
#pragma once

#include <QIcon>

enum class ToolIcon {
  Open,
  FullExpand,
  FullCollapse,
  ZoomIn,
  ZoomOut,
  Find,
  Save,
  SaveAll,
  PrintChart,
  ExportWord,
  ExportVisio,
  ExportBitmap,
  ExportSVG,
  ExportXML,
  Options,
  Cascade,
  TileHorizontally,
  TileVertically,
  Help,
  // The print previews' buttons.
  FirstPage,
  PreviousPage,
  NextPage,
  LastPage,
  Zoom,
  ClosePreview
};

QIcon MakeToolIcon(ToolIcon icon);
