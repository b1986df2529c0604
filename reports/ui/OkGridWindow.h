#pragma once
// The small window of one grid over an "&Ok" button that the game's team ratings and a player's
// defence are built on: the grid is filled afresh every time the window is shown, and "&Ok" only
// hides it.
#include <QDialog>

class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class OkGridWindow : public QDialog {
    Q_OBJECT
public:
    // Every showing: the owner's icon, then the grid as things stand now.
    void onActivated();
    void onOkClicked();

    platform::qt::GridView* Grid = nullptr;
    QPushButton* okButton = nullptr;

protected:
    OkGridWindow(const char* objectName, const char* title, int width, int height, QWidget* parent);
    // Fills the grid (and the caption, where it names what is shown).
    virtual void fill() = 0;
    void showEvent(QShowEvent* event) override;
};

}  // namespace reports::ui
