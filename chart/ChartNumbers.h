// Numbers as the chart engines write and read them in the structure XML.
#pragma once

#include <string>

#include "XmlDoc.h"

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14); saturates at the int range.
int RoundHalfEven(double value);

// Whole values as plain digits (120, -1); others in general format with 15 significant digits,
// trailing zeros dropped and a full stop, whatever the locale (58.59375).
std::string FormatLayoutNumber(double value);

void SetLayoutNumber(XmlNode node, const char* name, double value);
// The attribute read as a number; throws XmlError naming the node when missing or malformed.
double LayoutReal(XmlNode node, const char* name);
// The attribute read as a whole number (RoundHalfEven of its value).
int LayoutInt(XmlNode node, const char* name);
