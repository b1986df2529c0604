/*
 * Shows the result of a finished game: score, three stars, and buttons for its reports and mails.
 * FinishedGameViewOf or PostedGameView turns game data into a FinishedGameView, and ShowGame
 * copies that view into game_ and fills the window from it. The button handlers later read game_,
 * so ShowGame must run before the window is of use, and it may run again for another game. Reports
 * go to the owner's hooks when these are set and otherwise to a text box score or a file on the
 * desktop. The league is read for names, colours and photos and is not changed.
 */
#include "season/ui/GameFinishedDialog.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GenericPhoto.h"
#include "platform/qt/QtColour.h"
#include "season/GameMail.h"

namespace season::ui {

namespace {

using platform::qt::dialogs;
using platform::qt::Icon;

// A star's picture is two thirds as wide as it is high.
constexpr int kStarPictureHeight = 96;
// The half added before the cast rounds to the nearest pixel: 96 * 0.666 is 63.936, plus 0.5 is
// 64.436, cut to 64.
constexpr int kStarPictureWidth = static_cast<int>(kStarPictureHeight * 0.666 + 0.5);
// The blank kept about the score's and the names' text inside their labels.
constexpr int kScoreMargin = 6;
// A photo file shorter than this is no picture.
constexpr platform::PhotoFileRule kStarPhotoRule{20, 6, platform::kAllPictures};

}  // namespace

// Creates the controls with no game in them. The label arrays are filled from index 1, so side 1
// is the visitor, side 2 the home team, and stars run from 1 to 3; entry 0 is not set here and
// must not be used.
GameFinishedDialog::GameFinishedDialog(core::Session& session, SeasonWindowHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKGAMEDONE");
    setWindowTitle("Game Finished");
    auto* scores = new QGridLayout;
    QFont big = font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    for (int side = 1; side <= 2; ++side) {
        TeamLabel[static_cast<std::size_t>(side)] = new QLabel(this);
        // City names come from league data, so they are shown as plain text and a "<" in one is
        // not taken for markup.
        TeamLabel[static_cast<std::size_t>(side)]->setTextFormat(Qt::PlainText);
        PointsLabel[static_cast<std::size_t>(side)] = new QLabel(this);
        for (QLabel* l :
             {TeamLabel[static_cast<std::size_t>(side)], PointsLabel[static_cast<std::size_t>(side)]}) {
            l->setFont(big);
            l->setAutoFillBackground(true);
            l->setMinimumHeight(36);
            // Room about the text: a bold letter or digit reaches past its advance, and one set
            // flush against the label's edge loses that part.
            l->setMargin(kScoreMargin);
        }
        PointsLabel[static_cast<std::size_t>(side)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scores->addWidget(TeamLabel[static_cast<std::size_t>(side)], side - 1, 0);
        scores->addWidget(PointsLabel[static_cast<std::size_t>(side)], side - 1, 1);
    }
    auto* stars = new QVBoxLayout;
    stars->addWidget(new QLabel("Star Players", this));
    auto* starRow = new QHBoxLayout;
    for (int s = 1; s <= 3; ++s) {
        const auto k = static_cast<std::size_t>(s);
        auto* star = new QVBoxLayout;
        StarPicture[k] = new QLabel(this);
        StarPicture[k]->setFixedSize(kStarPictureWidth, kStarPictureHeight);
        // A picture of any size or shape is stretched to the fixed label, so a photo with other
        // proportions looks distorted but never shifts the layout.
        StarPicture[k]->setScaledContents(true);
        StarPicture[k]->hide();
        StarLabel[k] = new QLabel(this);
        // A star's name is shown as written, never read as markup.
        StarLabel[k]->setTextFormat(Qt::PlainText);
        StarLabel[k]->setAlignment(Qt::AlignHCenter);
        StarLabel[k]->setMargin(kScoreMargin);
        star->addWidget(StarPicture[k], 0, Qt::AlignHCenter);
        star->addWidget(StarLabel[k]);
        starRow->addLayout(star);
    }
    stars->addLayout(starRow);
    boxButton = new QPushButton("&Box", this);
    summaryButton = new QPushButton("Summary", this);
    PlayByPlayCommand = new QPushButton("Play-By-Play", this);
    okButton = new QPushButton("&Ok", this);
    EmailFrame = new QGroupBox("Email Options", this);
    SendBoxScoreCommand = new QPushButton("Send Box To League Members", EmailFrame);
    StatisticianCommand = new QPushButton("Send Game Data To League Statistician", EmailFrame);
    auto* mail = new QVBoxLayout(EmailFrame);
    mail->addWidget(SendBoxScoreCommand);
    mail->addWidget(StatisticianCommand);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(boxButton);
    buttons->addWidget(summaryButton);
    buttons->addWidget(PlayByPlayCommand);
    buttons->addStretch();
    buttons->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scores);
    layout->addLayout(stars);
    layout->addWidget(EmailFrame);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(boxButton, &QPushButton::clicked, this, [this] { onBoxClicked(); });
    connect(summaryButton, &QPushButton::clicked, this, [this] { onSummaryClicked(); });
    connect(PlayByPlayCommand, &QPushButton::clicked, this, [this] { onPlayByPlayClicked(); });
    connect(SendBoxScoreCommand, &QPushButton::clicked, this, [this] { onSendBoxScoreClicked(); });
    connect(StatisticianCommand, &QPushButton::clicked, this, [this] { onStatisticianClicked(); });
}

// Copies what the window needs out of a stored game, so the view does not depend on that game
// afterwards. The box file name and the netClient mark are not filled here; a caller that wants
// the box score hook used must set boxFileName itself.
FinishedGameView FinishedGameViewOf(const core::League& league, const StoredGame& stored) {
    FinishedGameView view;
    view.visitor = stored.SideTeam[1];
    view.home = stored.SideTeam[2];
    view.visitorGoals = stored.SideScores[1];
    view.homeGoals = stored.SideScores[2];
    view.visitorShootoutGoals = stored.ShootoutGoals[1];
    view.homeShootoutGoals = stored.ShootoutGoals[2];
    view.shootoutRound = stored.ShootoutRound;
    view.gameKind = stored.GameKind;
    for (std::size_t k = 0; k < 3; ++k) {
        const int side = stored.StarSides[k];
        const int slot = stored.StarSlots[k];
        // Side and slot are used as indexes just below, so both are checked first. A star that
        // fails stays blank with no player set, while the other two are still filled.
        if (side < 1 || side > 2 || slot < 1 || slot > core::kSideSlots) continue;
        const int number =
            stored.PlayerNumbers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        // Player numbers count from 1. If star 0 has side 2 and slot 5, and PlayerNumbers[2][5] is
        // 130, the name comes from Players[130]; a number past the end of the table leaves the
        // star blank.
        if (number >= 1 && static_cast<std::size_t>(number) < league.Players.size()) {
            view.stars[k] = platform::TrimSpaces(league.Players[static_cast<std::size_t>(number)].LastName);
            view.starPlayers[k] = number;
        }
    }
    for (const StoredLogEntry& e : stored.PlayLog)
        view.summary.push_back({e.Period, e.Clock, e.Team, e.Strength, e.Kind, e.Text});
    view.pbpLines = stored.PbpLines;
    view.boxLines = stored.TextLines;
    return view;
}

// Makes a view for a game that may have no stored details. With a stored game its own goals are
// used and the posted ones are ignored; without one, the posted goals are all there is, and the
// stars, summary and play lines stay empty.
FinishedGameView PostedGameView(const core::League& league, const std::optional<StoredGame>& stored,
                                int visitor, int home, int postedVisitorGoals, int postedHomeGoals) {
    FinishedGameView view;
    if (stored) {
        view = FinishedGameViewOf(league, *stored);
    } else {
        view.visitorGoals = postedVisitorGoals;
        view.homeGoals = postedHomeGoals;
    }
    // These lines run in both cases: the caller's teams replace those in the stored game, and the
    // kind becomes "L" whatever was stored. ShowGame withholds mail for kind "E", so that test
    // never holds for a view made here.
    view.visitor = visitor;
    view.home = home;
    view.gameKind = "L";
    return view;
}

void GameFinishedDialog::ShowGame(const FinishedGameView& game) {
    game_ = game;
    // Each game may be mailed once; the flags of the game before do not carry over.
    BoxScoreSent = false;
    GameDataSent = false;
    const core::TeamTable& teams = session_.league.Teams;
    // The unused entry 0 lets these arrays share the labels' side numbers, and 3 - side then gives
    // the other side.
    const int sideTeams[3] = {0, game.visitor, game.home};
    const int goals[3] = {0, game.visitorGoals, game.homeGoals};
    // The credit below needs a shootoutRound above 1 and more shootout goals than the other side.
    // A 3 to 3 game with shootout goals 2 and 1 is shown as 4 to 3. It changes the labels alone;
    // game_ keeps the goals it was given.
    const int shootout[3] = {0, game.visitorShootoutGoals, game.homeShootoutGoals};
    for (int side = 1; side <= 2; ++side) {
        const int t = sideTeams[side];
        const bool valid = t >= 1 && static_cast<std::size_t>(t) < teams.size();
        QLabel* name = TeamLabel[static_cast<std::size_t>(side)];
        QLabel* points = PointsLabel[static_cast<std::size_t>(side)];
        name->setText(valid ? " " + q(platform::TrimTrailingSpaces(teams[static_cast<std::size_t>(t)].City))
                            : QString());
        // The shootout's winner is credited one goal.
        const int shown =
            goals[side] + (game.shootoutRound > 1 && shootout[side] > shootout[3 - side] ? 1 : 0);
        // Right-aligned: two blanks and the score, its last four characters.
        const std::string text = "  " + std::to_string(shown);
        // A score of 4 gives "  4" and 12 gives "  12", both kept whole; 100 makes five characters
        // and loses one blank, giving " 100".
        points->setText(q(text.substr(text.size() > 4 ? text.size() - 4 : 0)));
        if (valid) {
            const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
            // Both sides are shown in their home colours, the visitor included.
            const QString style = platform::qt::colourStyle(team.HomeForeColor, team.HomeBackColor);
            name->setStyleSheet(style);
            points->setStyleSheet(style);
        }
    }
    for (int s = 1; s <= 3; ++s) {
        StarLabel[static_cast<std::size_t>(s)]->setText(
            q(platform::TrimSpaces(game.stars[static_cast<std::size_t>(s - 1)])));
        // Stars count from 0 in the view and from 1 in the labels, hence the s - 1.
        showStarPicture(s, game.starPlayers[static_cast<std::size_t>(s - 1)]);
    }
    // The buttons are set one by one as well as through their frame, because the mail handlers
    // switch them off singly. Without this, a button used for one game would stay off for the
    // next.
    const bool mailable = !game.netClient && game.gameKind != "E";
    EmailFrame->setEnabled(mailable);
    SendBoxScoreCommand->setEnabled(mailable);
    StatisticianCommand->setEnabled(mailable);
}

// The star's own photo when its name is usable and the file is a picture; else the generic
// picture of his position. A name that is not usable is not written back: this window never
// changes the league.
void GameFinishedDialog::showStarPicture(int star, int player) {
    QLabel* picture = StarPicture[static_cast<std::size_t>(star)];
    const core::LeaguePlayers& players = session_.league.Players;
    // A blank star reaches this point with a number that is no valid index. The picture and both
    // properties are reset so that nothing of an earlier game's star remains.
    if (player < 1 || static_cast<std::size_t>(player) >= players.size()) {
        picture->clear();
        picture->setProperty("photoFile", QString());
        picture->setProperty("genericPhoto", 0);
        picture->hide();
        return;
    }
    const core::PlayerRecord& p = players[static_cast<std::size_t>(player)];
    const std::string name = platform::TrimSpaces(p.PhotoName);
    std::optional<std::filesystem::path> file;
    if (platform::UsablePhotoName(name))
        file = platform::FindPhotoFile(session_.program.Folders.PhotoFolder, name, kStarPhotoRule);
    QPixmap pixmap;
    // A file that was found but that Qt cannot decode counts as not loaded, and the generic
    // picture takes its place.
    const bool loaded = file && pixmap.load(QFile::decodeName(file->c_str()));
    // The goalie mark is tested first, so a player marked for both goal and defence gets the
    // goalie picture.
    const platform::qt::GenericPhotoKind generic = p.PlaysGoal == 1 ? platform::qt::GenericPhotoKind::Goalie
                                                   : p.PlaysDefense == 1
                                                       ? platform::qt::GenericPhotoKind::Defenceman
                                                       : platform::qt::GenericPhotoKind::Skater;
    if (!loaded) {
        // Drawn at twice the label's size, 128 by 192, and scaled down by the label. The painter
        // lives only in this block, so drawing has ended before the label takes the pixmap.
        pixmap = QPixmap(kStarPictureWidth * 2, kStarPictureHeight * 2);
        QPainter painter(&pixmap);
        platform::qt::PaintGenericPhoto(painter, QRectF(pixmap.rect()), generic);
    }
    picture->setPixmap(pixmap);
    // The two properties tell which picture is shown: a file name with 0 for the player's own
    // photo, or an empty name with the generic kind.
    picture->setProperty("photoFile", loaded ? QFile::decodeName(file->c_str()) : QString());
    picture->setProperty("genericPhoto", loaded ? 0 : static_cast<int>(generic));
    picture->show();
}

// Builds the title that both mails share. A team number outside the table gives an empty name
// instead of a bad index.
std::string GameFinishedDialog::title() const {
    const core::TeamTable& teams = session_.league.Teams;
    auto name = [&](int t) {
        return t >= 1 && static_cast<std::size_t>(t) < teams.size() ? teams[static_cast<std::size_t>(t)].City
                                                                    : std::string();
    };
    return GameMailTitle(name(game_.visitor), game_.visitorGoals, name(game_.home), game_.homeGoals);
}

void GameFinishedDialog::onOkClicked() { accept(); }

// The hook needs the name of a box score file. When either is missing, the text lines are shown
// instead, and when there are none of those, the click does nothing.
void GameFinishedDialog::onBoxClicked() {
    if (hooks_.ShowBoxScore && !game_.boxFileName.empty()) {
        hooks_.ShowBoxScore(this, game_.boxFileName);
        return;
    }
    // A game no posting stored (an exhibition) still has its text box score.
    if (!game_.boxLines.empty()) showReport("BOX", game_.boxLines);
}

void GameFinishedDialog::onSummaryClicked() { showReport("FINEPRINTz", BuildGameSummaryText(game_.summary)); }

// The view holds team numbers, so the abbreviations are looked up at the time of the click; a
// number outside the table gives an empty one.
void GameFinishedDialog::onPlayByPlayClicked() {
    const core::TeamTable& teams = session_.league.Teams;
    auto abbreviation = [&](int t) {
        return t >= 1 && static_cast<std::size_t>(t) < teams.size()
                   ? platform::TrimSpaces(teams[static_cast<std::size_t>(t)].Abbreviation)
                   : std::string();
    };
    showReport("PLAYBYPLAY",
               BuildPlayByPlayText(abbreviation(game_.visitor), abbreviation(game_.home), game_.pbpLines));
}

// The kind is for the hook, which gets it with the lines. The fallback does not use it and treats
// each report the same way.
void GameFinishedDialog::showReport(const std::string& kind, const std::vector<std::string>& lines) {
    if (hooks_.ShowReport) {
        hooks_.ShowReport(this, kind, lines);
        return;
    }
    // No report viewer above this window: the report file opens in the desktop's text viewer.
    const auto& folder = session_.league.LeagueFolder;
    // A returned value is the text of the failure. Stopping here keeps an older report, or none at
    // all, from being opened as if it were this one.
    if (const auto failure = WriteReportLines(folder, lines)) {
        dialogs().message(this, q(*failure), "Game Finished", Icon::Warning);
        return;
    }
    platform::qt::openFile(this, platform::findInFolder(platform::OutputFolderFor(folder), kReportFileName),
                           "The report");
}

namespace {

// A message no mail program could open is not lost: the user is told where it lies.
void openMessage(QWidget* parent, const std::filesystem::path& file) {
    if (platform::qt::openFile(parent, file, "The mail message")) return;
    dialogs().message(parent,
                      "No mail program could open the message. It is saved as " +
                          QFile::decodeName(file.c_str()) + " for your mail program to send.",
                      "Game Finished", Icon::Information);
}

}  // namespace

// The address book is loaded anew on each click, so a change saved while this window is open is
// taken up. If loading fails, the button stays off until ShowGame runs again.
void GameFinishedDialog::onSendBoxScoreClicked() {
    core::AddressBookRecord book;
    try {
        book = core::LoadAddressBook(session_.league.LeagueFolder);
    } catch (const std::exception&) {
        BoxScoreSent = true;
        SendBoxScoreCommand->setEnabled(false);
        dialogs().message(this, kMailFailedMessage, kMailFailedMessage);
        return;
    }
    // Set before the outcome is known, so it marks an attempt, not a delivery.
    BoxScoreSent = true;
    const MailOutcome out =
        ComposeBoxScoreMail(session_.league.LeagueFolder, book, title(), game_.boxFileName);
    if (!out.written && out.message.empty()) return;  // nobody asked for game reports
    SendBoxScoreCommand->setEnabled(false);
    if (!out.written) {
        dialogs().message(this, q(out.message), q(out.message));
        return;
    }
    openMessage(this, out.file);
}

// Follows the same steps as the box score mail, but a league with no statistician is told to the
// user and not passed over in silence.
void GameFinishedDialog::onStatisticianClicked() {
    core::AddressBookRecord book;
    try {
        book = core::LoadAddressBook(session_.league.LeagueFolder);
    } catch (const std::exception&) {
        GameDataSent = true;
        StatisticianCommand->setEnabled(false);
        dialogs().message(this, kMailFailedMessage, kMailFailedMessage);
        return;
    }
    GameDataSent = true;
    const MailOutcome out =
        ComposeGameDataMail(session_.league.LeagueFolder, book, title(), game_.boxFileName);
    // This case is known by its message alone, so ComposeGameDataMail must go on returning this
    // very constant. The return comes before the button is switched off, so the user can enter a
    // statistician and click again.
    if (!out.written && out.message == kNoStatisticianMessage) {
        dialogs().message(this, kNoStatisticianMessage, kNoStatisticianMessage);
        return;
    }
    StatisticianCommand->setEnabled(false);
    if (!out.written) {
        dialogs().message(this, q(out.message), q(out.message));
        return;
    }
    openMessage(this, out.file);
}

}  // namespace season::ui
