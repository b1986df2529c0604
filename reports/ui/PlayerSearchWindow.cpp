/*
 * Finds players by name and opens the card of one that is double-clicked. A search first reads the
 * player file again, then matches the two name boxes, and leaves two parallel results: the text
 * lines in playerList and the player indices in foundPlayers_. A double-click turns its row into
 * an index through foundPlayers_ and hands that player to the hook. The rows must therefore stay
 * in the order in which they were added.
 */
#include "reports/ui/PlayerSearchWindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/PlayerSearch.h"

namespace reports::ui {

namespace {

constexpr int kSearchDesignWidth = 420;
constexpr int kSearchDesignHeight = 520;

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

}  // namespace

PlayerSearchWindow::PlayerSearchWindow(core::Session& session, PlayerSearchHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKPLAYERSEARCH");
    setWindowTitle("Player Search");
    if (parent) setWindowIcon(parent->windowIcon());

    auto* frame = new QGroupBox("Search Data", this);
    auto* grid = new QGridLayout(frame);
    FirstText = new QLineEdit(frame);
    LastText = new QLineEdit(frame);
    FirstText->setMaxLength(15);
    LastText->setMaxLength(15);
    grid->addWidget(new QLabel("First Name", frame), 0, 0);
    grid->addWidget(FirstText, 0, 1);
    grid->addWidget(new QLabel("Last Name", frame), 1, 0);
    grid->addWidget(LastText, 1, 1);
    searchButton = new QPushButton("&Search", frame);
    exitButton = new QPushButton("E&xit", frame);
    // Enter in either name box presses the default button.
    searchButton->setDefault(true);
    grid->addWidget(searchButton, 0, 2);
    grid->addWidget(exitButton, 1, 2);

    playerList = new QListWidget(this);
    // A fixed pitch lines up the characters of one row with those of the next.
    playerList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(playerList, 1);
    layout->addWidget(new QLabel("Double-click to view player stats and ratings.", this));

    connect(searchButton, &QPushButton::clicked, this, [this] { onSearchClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(playerList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onPlayerDoubleClicked(playerList->row(item)); });
    resize(platform::qt::ScaleToScreenWidth(QSize(kSearchDesignWidth, kSearchDesignHeight)));
}

PlayerSearchWindow::~PlayerSearchWindow() = default;

// List and indices are emptied together before the reload, whose failure opens a message, so no
// row of the earlier search is left without its index.
void PlayerSearchWindow::onSearchClicked() {
    playerList->clear();
    foundPlayers_.clear();
    platform::qt::WaitCursor wait;
    core::League& league = session_.league;
    // Stays empty when the reload throws, and SearchPlayers is then handed the empty list.
    std::vector<std::uint8_t> storedValid;
    try {
        storedValid = ReloadPlayersFromFile(league.Players, league.LeagueFolder);
    } catch (const std::exception& e) {
        // The players in memory are still searched.
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), {},
                                        platform::qt::Icon::Critical);
    }
    PlayerSearchResult found = SearchPlayers(league.Players, league.Teams, toRecordText(FirstText->text()),
                                             toRecordText(LastText->text()), storedValid);
    for (const std::string& line : found.Lines) playerList->addItem(fromRecordText(line));
    foundPlayers_ = std::move(found.FoundPlayers);
}

// Hiding keeps the texts, the rows and foundPlayers_ for the next showing.
void PlayerSearchWindow::onExitClicked() { hide(); }

void PlayerSearchWindow::onPlayerDoubleClicked(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= foundPlayers_.size()) return;
    const std::size_t p = foundPlayers_[static_cast<std::size_t>(entry)];
    // The index dates from the search, so it is compared with the present size of Players, which
    // may have changed since.
    if (p >= session_.league.Players.size() || !hooks_.OpenPlayerCard) return;
    // The hook gets a reference into Players, valid only until that vector reallocates.
    hooks_.OpenPlayerCard(session_.league.Players[p]);
}

}  // namespace reports::ui
