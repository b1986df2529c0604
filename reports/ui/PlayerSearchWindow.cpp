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
#include "platform/qt/ScreenFit.h"
#include "reports/PlayerSearch.h"

namespace reports::ui {

namespace {

constexpr int kDesignWidth = 420;
constexpr int kDesignHeight = 520;

QString fromRecord(const std::string& s) { return QString::fromStdString(platform::cp1252ToUtf8(s)); }
std::string toRecord(const QString& s) { return platform::utf8ToCp1252(s.toStdString()); }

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
    Command2 = new QPushButton("&Search", frame);
    Command1 = new QPushButton("E&xit", frame);
    Command2->setDefault(true);
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(Command1, 1, 2);

    List1 = new QListWidget(this);
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(List1, 1);
    layout->addWidget(new QLabel("Double-click to view player stats and ratings.", this));

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
    resize(platform::qt::FitToScreen(QSize(kDesignWidth, kDesignHeight)));
}

PlayerSearchWindow::~PlayerSearchWindow() = default;

void PlayerSearchWindow::Command2_Click() {
    List1->clear();
    foundPlayers_.clear();
    platform::qt::WaitCursor wait;
    core::League& league = session_.league;
    try {
        ReloadPlayersKeepingEdits(league.Players, league.LeagueFolder);
    } catch (const std::exception& e) {
        // The players in memory are still searched.
        platform::qt::dialogs().message(this, QString::fromStdString(e.what()), {},
                                        platform::qt::Icon::Critical);
    }
    PlayerSearchResult found =
        SearchPlayers(league.Players, league.Teams, toRecord(FirstText->text()), toRecord(LastText->text()));
    for (const std::string& line : found.Lines) List1->addItem(fromRecord(line));
    foundPlayers_ = std::move(found.FoundPlayers);
}

void PlayerSearchWindow::Command1_Click() { hide(); }

void PlayerSearchWindow::List1_DblClick(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= foundPlayers_.size()) return;
    const std::size_t p = foundPlayers_[static_cast<std::size_t>(entry)];
    if (p >= session_.league.Players.size() || !hooks_.OpenPlayerCard) return;
    hooks_.OpenPlayerCard(session_.league.Players[p]);
}

}  // namespace reports::ui
