#pragma once
// Form name: HkUpcomingGamePreview (its objectName).
// "Game Preview": a scheduled game before it is played; "Play Now!" asks the opener to start it.
#include <QDialog>
#include <array>

#include "gamescreen/control/GamePreview.h"

class QLabel;
class QPixmap;
class QPushButton;

namespace gamescreen::ui {

class GamePreviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit GamePreviewWindow(QWidget* parent = nullptr);

    // Fills the window; with no game to show it hides itself.
    void onActivated(const std::optional<GamePreviewView>& view);
    void onPlayNowClicked();
    void onOkClicked();
    // The opener's panel picture behind the window's controls; none leaves it plain.
    void setBackground(const QPixmap& picture);

    // Set by "Play Now!"; "Cancel" and the close box leave it off.
    bool PlayNowChosen = false;

    std::array<QLabel*, 3> TeamImage{};  // [1] visitor, [2] home
    std::array<QLabel*, 3> TeamLabel{};
    QLabel* ArenaLabel = nullptr;
    QLabel* GameDateLabel = nullptr;
    QPushButton* PlayNowCommand = nullptr;
    QPushButton* OkCommand = nullptr;
    QLabel* BackgroundImage = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace gamescreen::ui
