// The 16-pixel icons of the code tree, one per image index 0 to 19 (see ModeToImageIndex).
#pragma once

#include <QIcon>

inline constexpr int CodeTreeIconCount = 20;

// The icon of an image index; a null icon for -1 or any index outside 0 to 19.
QIcon CodeTreeIcon(int index);
