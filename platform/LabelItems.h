#pragma once
// A canvas of text cells: what a window once built from hundreds of labels is now a plain list that
// logic fills and one painted widget (platform/qt/LabelCanvas) draws and hit-tests.
#include <string>
#include <vector>

#include "platform/Colour.h"

namespace platform {

// Horizontal placement by the label codes windows store.
enum class LabelAlignment { Left = 0, Right = 1, Center = 2 };

struct LabelItem {
    // Place and size in twips on the canvas.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;      // Windows-1252, as stored
    std::string toolTip;   // Windows-1252; empty for none
    std::string fontName;  // empty: the canvas font
    double fontSize = 0;   // points; 0: the canvas font size
    bool bold = false;
    Colour foreColor = colours::Black;
    Colour backColor = colours::White;
    bool transparent = false;  // draw no background
    LabelAlignment alignment = LabelAlignment::Left;
    bool visible = true;
    int id = -1;  // reported when clicked; -1 for a cell that answers no click
    // Drawn on one line. A text too wide for the cell is cut only inside text[cutFrom, cutTo) (a
    // team's name), so what follows or comes before it (an opponent, a record) stays whole.
    bool oneLine = false;
    std::size_t cutFrom = 0;
    std::size_t cutTo = std::string::npos;
};

using LabelItems = std::vector<LabelItem>;

}  // namespace platform
