#pragma once
// Form name: ManualEntryPicture (its objectName).
// The manual-entry panel over the game window's play-call area, with the window's "ME:" switch:
// paints the panel's state (gamescreen/ManualEntryPanel.h) and hands every click to its
// routines. The panel follows the play-call area's size; the switch sits at its top right.
#include <QWidget>
#include <array>
#include <functional>

#include "gamescreen/manualentry/ManualEntryPanel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gamescreen::ui {

class ManualEntryPanel : public QWidget {
    Q_OBJECT

public:
    // `playBox` is the play-call area the panel covers; the switch is made beside the panel.
    explicit ManualEntryPanel(QWidget* playBox);

    // The game the panel enters plays for; the switch shows only when its rules allow manual
    // entry, and never in a network game (which turns manual entry off).
    void attach(engine::GameContext* ctx);
    engine::GameContext* context() const { return ctx_; }
    // The league's rules changed during the game: the switch follows them again; a rule that no
    // longer allows manual entry ends it, as the switch's own click would.
    void followRules();

    ManualEntryPanelState state;

    // Rebuilds the panel for a new entry and shows it while manual entry is on.
    void rebuild();
    // Rebuilds after a play was shown (or when hidden), else leaves the pending entry alone; once
    // manual entry has ended the panel is taken away.
    void showForTurn();
    // Paints the state into the controls.
    void paintState();

    // --- the window's handlers (also for tests) ---
    void onManualEntryOnOffClicked();
    void onManualEntryClicked(int index);
    void onManualEntryListClicked(int index, int row);
    void onManualEntryComboClicked(int index, int item);
    void onManualEntryTimeTextChanged(const QString& text);
    void onManualEntryDelayedPenCheckClicked(bool ticked);

    // GO: the owner of the game posts the entry (ManualEntryGo) and shows its play; whether it
    // posted. Unset: the panel posts it itself.
    std::function<bool()> goRequest;
    // "E-": the game-statistics editor for a side, shown modally by the caller. Unset: nothing.
    std::function<void(int side)> editStats;
    // "Ln-": the line lists now show that side (the panel's ManualEntrySide); the owner shows
    // them. Unset: nothing more.
    std::function<void(int side)> showLines;
    // The clock or the game changed outside a play: the caller redraws the window.
    std::function<void()> changed;

    // List 99, the shootout's entry list: made by the window inside its shootout panel.
    void attachShootoutList(QListWidget* list);
    // The shootout's "Shoot": true when manual entry is off or one result is chosen (handed to
    // the engine); else the user is told to choose one.
    bool shootoutEntered();
    // The same attempt by key or by "1-Continue": whatever is chosen is taken, unasked.
    void shootoutTaken();

    // --- controls, numbered as the panel numbers them ---
    QPushButton* ManualEntryOnOffCommand = nullptr;
    std::array<QLabel*, kMeControls> ManualEntryLabel{};
    std::array<QListWidget*, kMeControls> ManualEntryList{};
    std::array<QComboBox*, kMeControls> ManualEntryCombo{};  // 21..25 and 31..36 in use
    std::array<QPushButton*, 8> ManualEntryCommand{};
    QLineEdit* ManualEntryTimeText = nullptr;
    QLabel* ManualEntryTimeLabel = nullptr;
    QCheckBox* ManualEntryDelayedPenCheck = nullptr;
    QListWidget* ShootoutEntryList = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutControls();
    void paintShootoutList();
    ManualEntryUser user() const;

    engine::GameContext* ctx_ = nullptr;
    bool painting_ = false;
    int builtForPlay_ = -1;
};

}  // namespace gamescreen::ui
