#pragma once
// Form name: HKPLAYERSEARCH (its objectName).
// The player search window: first and last name beginnings, a list of the league's players found
// and, on a double-click, the found player's card. Loaded once and afterwards only hidden; the
// last search's list stays until the next search.
#include <QDialog>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/Session.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports::ui {

struct PlayerSearchHooks {
    // Shows a player's card (the card reads him from slot 1 of game side 1).
    std::function<void(const core::PlayerRecord& player)> OpenPlayerCard;
};

class PlayerSearchWindow : public QDialog {
    Q_OBJECT
public:
    PlayerSearchWindow(core::Session& session, PlayerSearchHooks hooks, QWidget* parent = nullptr);
    ~PlayerSearchWindow() override;

    void onSearchClicked();  // "&Search"
    void onExitClicked();    // "E&xit"
    void onPlayerDoubleClicked(int entry);

    QLineEdit* FirstText = nullptr;
    QLineEdit* LastText = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* exitButton = nullptr;
    QListWidget* playerList = nullptr;

    // Player numbers of the list's lines, line n at entry n.
    const std::vector<std::size_t>& FoundPlayers() const { return foundPlayers_; }

private:
    core::Session& session_;
    PlayerSearchHooks hooks_;
    std::vector<std::size_t> foundPlayers_;
};

}  // namespace reports::ui
