// Captions, tree icons and list membership of node kinds (the Mode attribute of the structure XML).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

// The caption of a kind; unknown kinds read "UNDEF " and the number. The language code has no effect.
std::string ModeToKindName(int mode, uint8_t language = 0);

// The code-tree icon of a kind (0 to 19), or -1 for none.
int ModeToImageIndex(int mode);

// Whether key equals one of values.
bool InArray(int key, std::span<const int> values);
bool InArray(int key, std::initializer_list<int> values);
