// Chart text drawn into a layout rectangle.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string_view>

#include "ChartFont.h"
#include "ChartTextLayouts.h"
#include "XmlDoc.h"

// Structure-XML text for display: CR LF and CR become line feeds and a final line break is
// dropped, so that a code text's lines are centred as they stand.
QString ChartDisplayText(std::string_view text);
// The node's attribute name as display text.
QString ChartNodeText(XmlNode node, const char* name);
// The caption a chart shows for a node kind.
QString ChartKindCaption(int kind, uint8_t language);

// Sets the painter up for text of font in rect: the origin at rect's top-left, the font's reference
// units, clipped at rect; returns rect in those units. The caller saves and restores the painter.
QRectF EnterChartTextBox(QPainter& painter, const ChartFont& font, const QRectF& rect);
// Draws text in the font at its fractional size with the painter's pen, aligned in rect as
// alignment says (horizontally left or centred), wrapped at word boundaries and clipped at the
// rectangle; only what reaches the painter's device is drawn, from the layout kept in layouts.
void DrawChartText(QPainter& painter, const ChartFont& font, const QRectF& rect, Qt::Alignment alignment,
                   const QString& text, ChartTextLayouts& layouts);
