#pragma once
// The named widgets the game window's panels are built of, and the two ways its grids and
// coloured labels are filled from the game screen model (gamescreen/GameScreenModel.h).
#include <QString>

#include "gamescreen/GameScreenModel.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace gamescreen::ui {

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent);
QPushButton* namedButton(const QString& name, QWidget* parent);
QTableWidget* namedGrid(const QString& name);
void fillGrid(QTableWidget* grid, const GridModel& m);
void setColoured(QLabel* label, const ColouredText& t);
// Sets a widget's style sheet unless it already has that one: Qt restyles the widget, and its
// children, whenever a sheet is set, even the same one, and the game screen sets them after
// every line of every play.
void restyle(QWidget* widget, const QString& sheet);

}  // namespace gamescreen::ui
