/*
 * Collects the league and team averages and the choice of ratings for one team, then has the
 * generator make the ratings. The generator's inputs and checks are the working state: showInputs
 * copies the inputs to the boxes and readInputs copies boxes and checks back, so every button that
 * runs the generator reads the screen first. onActivated has to be called before exec, as the two
 * free functions at the end do, because the constructor leaves the edit boxes empty. Those
 * functions differ in where the team comes from: one may load it itself, the other takes a load
 * already made.
 */
#include "settings/ui/DefaultRatingsWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Session.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace settings::ui {

namespace {
constexpr const char* kTitle = "Generate Default Player Data";
}  // namespace

DefaultRatingsWindow::DefaultRatingsWindow(core::TeamLoad& load, std::filesystem::path csvFolder,
                                           QWidget* parent)
    : QDialog(parent), gen_(load), csvFolder_(std::move(csvFolder)) {
    setObjectName("Hkratings");
    setWindowTitle(kTitle);
    setModal(true);
    auto* outer = new QHBoxLayout(this);
    ratingsBorder = new QFrame(this);
    ratingsBorder->setObjectName("Shape1");
    ratingsBorder->setFrameShape(QFrame::Box);
    ratingsBorder->setLineWidth(3);
    auto* inner = new QHBoxLayout(ratingsBorder);
    outer->addWidget(ratingsBorder);

    auto* averagesFrame = new QGroupBox("League/Team Averages", ratingsBorder);
    averagesFrame->setObjectName("Frame2");
    auto* grid = new QGridLayout(averagesFrame);
    auto box = [&](const char* name, int row, int col) {
        auto* e = new QLineEdit(averagesFrame);
        e->setObjectName(name);
        grid->addWidget(e, row, col);
        return e;
    };
    grid->addWidget(new QLabel("League", averagesFrame), 0, 1);
    grid->addWidget(new QLabel("Team", averagesFrame), 0, 2);
    grid->addWidget(new QLabel("Shots.................................................", averagesFrame), 1,
                    0);
    LeagueShotsText = box("LeagueShotsText", 1, 1);
    TeamShotsText = box("TeamShotsText", 1, 2);
    grid->addWidget(new QLabel("Shots Allowed.....", averagesFrame), 2, 0);
    TeamShotsAllowedText = box("TeamShotsAllowedText", 2, 2);
    // Holds the addresses of the member pointers, since the boxes do not exist yet: the loop below
    // makes each one and writes it through the address. rows and names are read with the same i
    // and must keep the same order.
    const std::pair<const char*, QLineEdit**> rows[] = {{"Goals/GP", &GoalperGText},
                                                        {"Assists/Goal", &ASTperGoalText},
                                                        {"Season Length", &SeasonLengthText},
                                                        {"PIM/GP", &PIMperGText},
                                                        {"Save %", &SavePctText}};
    const char* names[] = {"GoalperGText", "ASTperGoalText", "SeasonLengthText", "PIMperGText",
                           "SavePctText"};
    // r counts on through the rest of the grid: the five boxes take rows 3 to 7, the two buttons 8
    // and 9, the two labels 10 and 11. An entry added to rows moves everything below it down, but
    // the loop's bound of 5 has to be raised too.
    int r = 3;
    for (std::size_t i = 0; i < 5; ++i, ++r) {
        grid->addWidget(new QLabel(rows[i].first, averagesFrame), r, 0);
        *rows[i].second = box(names[i], r, 1);
    }
    auto* teamShotTotalsButton = new QPushButton("Get Team Shot Totals From Individual Stats", averagesFrame);
    teamShotTotalsButton->setObjectName("Command4");
    grid->addWidget(teamShotTotalsButton, r++, 0, 1, 3);
    auto* fromGoalies = new QPushButton("Estimate Team Shots Allowed From Goalie Ratings", averagesFrame);
    fromGoalies->setObjectName("GetShotsFromGoalies");
    grid->addWidget(fromGoalies, r++, 0, 1, 3);
    AverageTeamGoalieText = new QLabel("Average Goalie: 0.0", averagesFrame);
    AverageTeamGoalieText->setObjectName("AverageTeamGoalieText");
    grid->addWidget(AverageTeamGoalieText, r++, 0, 1, 3);
    EstSavePercentLabel = new QLabel("Est. Save%: 00.0%", averagesFrame);
    EstSavePercentLabel->setObjectName("EstSavePercentLabel");
    grid->addWidget(EstSavePercentLabel, r++, 0, 1, 3);
    inner->addWidget(averagesFrame);

    auto* generateFrame = new QGroupBox("Generate Ratings", ratingsBorder);
    generateFrame->setObjectName("Frame1");
    auto* checks = new QVBoxLayout(generateFrame);
    // Indexed by RatingBox, like kRatingBoxCaptions, gen_.checks and Checks, so a name added here
    // has to sit at its enumerator's position.
    const char* checkNames[] = {"DefenseCheck",     "OffenseCheck",    "PassingCheck",
                                "ScoringCheck",     "SkatingCheck",    "SportsmanshipCheck",
                                "HitsBksTkACheck",  "DurabilityCheck", "PenaltyShotCheck",
                                "PenaltyKillCheck", "FaceoffCheck",    "GoalieCheck"};
    // Shown in the screen's own order; the generator runs them in RatingBox order.
    const RatingBox screenOrder[] = {OffenseCheck,     DefenseCheck,       PassingCheck,    ScoringCheck,
                                     SkatingCheck,     FaceoffCheck,       HitsBksTkACheck, PenaltyShotCheck,
                                     PenaltyKillCheck, SportsmanshipCheck, DurabilityCheck, GoalieCheck};
    for (int box = 0; box < kRatingBoxCount; ++box) {
        auto* c = new QCheckBox(kRatingBoxCaptions[static_cast<std::size_t>(box)], generateFrame);
        c->setObjectName(checkNames[box]);
        c->setChecked(gen_.checks[static_cast<std::size_t>(box)]);
        Checks[static_cast<std::size_t>(box)] = c;
    }
    // Only here do the check boxes get a place in the layout. A RatingBox missing from screenOrder
    // would still have its check box and still be read by readInputs, but without a place among
    // the others.
    for (RatingBox box : screenOrder) checks->addWidget(Checks[static_cast<std::size_t>(box)]);
    auto* all = new QPushButton("Select All", generateFrame);
    all->setObjectName("Command2");
    auto* none = new QPushButton("Unselect All", generateFrame);
    none->setObjectName("Command3");
    checks->addWidget(all);
    checks->addWidget(none);
    auto* generate = new QPushButton("&Generate Data", generateFrame);
    generate->setObjectName("GenerateData");
    auto* cancel = new QPushButton("&Cancel", generateFrame);
    cancel->setObjectName("Command1");
    checks->addWidget(generate);
    checks->addWidget(cancel);
    inner->addWidget(generateFrame);

    connect(teamShotTotalsButton, &QPushButton::clicked, this, [this] { onTeamShotTotalsClicked(); });
    connect(fromGoalies, &QPushButton::clicked, this, [this] { onGetShotsFromGoaliesClicked(); });
    connect(all, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(none, &QPushButton::clicked, this, [this] { onUnselectAllClicked(); });
    connect(generate, &QPushButton::clicked, this, [this] { onGenerateDataClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    // Any change of the estimated shots allowed turns it back to black, typed or filled in: red
    // marks only the figure the goalie estimate put there.
    connect(TeamShotsAllowedText, &QLineEdit::textChanged, this,
            [this] { TeamShotsAllowedText->setStyleSheet("color: black;"); });
}

void DefaultRatingsWindow::showInputs() {
    const RatingsScreenInputs& in = gen_.inputs;
    LeagueShotsText->setText(platform::qt::fromProgramText(in.LeagueShotsText));
    TeamShotsText->setText(platform::qt::fromProgramText(in.TeamShotsText));
    TeamShotsAllowedText->setText(platform::qt::fromProgramText(in.TeamShotsAllowedText));
    GoalperGText->setText(platform::qt::fromProgramText(in.GoalperGText));
    ASTperGoalText->setText(platform::qt::fromProgramText(in.ASTperGoalText));
    SeasonLengthText->setText(platform::qt::fromProgramText(in.SeasonLengthText));
    PIMperGText->setText(platform::qt::fromProgramText(in.PIMperGText));
    SavePctText->setText(platform::qt::fromProgramText(in.SavePctText));
}

// Has to run before a generator call that depends on the screen, as the generator sees only its
// own copies. The texts go over as typed, with no check here.
void DefaultRatingsWindow::readInputs() {
    RatingsScreenInputs& in = gen_.inputs;
    in.LeagueShotsText = LeagueShotsText->text().toStdString();
    in.TeamShotsText = TeamShotsText->text().toStdString();
    in.TeamShotsAllowedText = TeamShotsAllowedText->text().toStdString();
    in.GoalperGText = GoalperGText->text().toStdString();
    in.ASTperGoalText = ASTperGoalText->text().toStdString();
    in.SeasonLengthText = SeasonLengthText->text().toStdString();
    in.PIMperGText = PIMperGText->text().toStdString();
    in.SavePctText = SavePctText->text().toStdString();
    for (int box = 0; box < kRatingBoxCount; ++box)
        gen_.checks[static_cast<std::size_t>(box)] = Checks[static_cast<std::size_t>(box)]->isChecked();
}

void DefaultRatingsWindow::onActivated() {
    gen_.SetupHkRatingsScreen();
    showInputs();
    const std::int32_t c = gen_.ShapeColour;  // red in the low byte
    // Each byte of the colour is cut out by shift and mask: 0xFF8000 gives red 0, green 128 and
    // blue 255. The selector names Shape1 so that the border stays off the widgets inside the
    // frame; it works only while the object name set in the constructor is the same.
    ratingsBorder->setStyleSheet(QString("QFrame#Shape1 { border: 3px solid rgb(%1,%2,%3); }")
                                     .arg(c & 0xFF)
                                     .arg((c >> 8) & 0xFF)
                                     .arg((c >> 16) & 0xFF));
}

void DefaultRatingsWindow::onGenerateDataClicked() {
    readInputs();
    // A refused run leaves the screen open with its boxes untouched, so the user can correct them
    // and try again. After a successful run each note is shown in turn before the screen closes.
    const GenerateOutcome out = gen_.GenerateRatings(csvFolder_);
    if (!out.generated) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(out.message), kTitle);
        return;
    }
    for (const std::string& note : out.notes)
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(note), kTitle);
    hide();
    accept();
}

void DefaultRatingsWindow::onCancelClicked() {
    hide();
    reject();
}

void DefaultRatingsWindow::onSelectAllClicked() {
    for (QCheckBox* c : Checks) c->setChecked(true);
}

void DefaultRatingsWindow::onUnselectAllClicked() {
    for (QCheckBox* c : Checks) c->setChecked(false);
}

void DefaultRatingsWindow::onTeamShotTotalsClicked() {
    // Without this read, showInputs below would overwrite what the user just typed with the
    // generator's older texts.
    readInputs();
    gen_.EstimateSogAllowed();
    showInputs();
}

void DefaultRatingsWindow::onGetShotsFromGoaliesClicked() {
    readInputs();
    const GoalieEstimate e = gen_.EstimateShotsAllowed();
    AverageTeamGoalieText->setText(platform::qt::fromProgramText(e.AverageTeamGoalieText));
    EstSavePercentLabel->setText(platform::qt::fromProgramText(e.EstSavePercentLabel));
    if (e.shotsAllowedSet) {
        // Order matters: setText with a new text fires textChanged, which turns the box black, so
        // the red has to be set last. The other boxes are not refilled, and when shotsAllowedSet
        // is false this one keeps its text and colour.
        TeamShotsAllowedText->setText(platform::qt::fromProgramText(gen_.inputs.TeamShotsAllowedText));
        TeamShotsAllowedText->setStyleSheet("color: red;");
    }
}

void OpenDefaultRatings(core::Session& session, core::GameSides& sides, int& gameMonth, int& gameDay,
                        QWidget* parent) {
    core::League& league = session.league;
    // Side 1 counts as loaded when its team number is a valid index above 0. With 33 entries in
    // Teams, 1 to 32 pass, while 0 or 33 starts the search for the first active team.
    int team = sides.SideTeam[1];
    const bool loaded = team >= 1 && team < static_cast<int>(league.Teams.size());
    if (!loaded) {
        team = 0;
        for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(league.Teams.size()) && team == 0; ++t)
            if (league.Teams[static_cast<std::size_t>(t)].Active == 1) team = t;
        // With no active team nothing opens, and side 1 is left as it was.
        if (team == 0) return;
        sides.SideTeam[1] = static_cast<std::int16_t>(team);
    }
    // The braced values go into TeamLoad by position, so they have to follow its order. load is
    // declared before the screen, whose generator is built from it, and so outlives it.
    core::TeamLoad load{league, session.program.Era, session.dice, sides, team, 1, gameMonth, gameDay, {}};
    // A team already in side 1 is not loaded again; the screen works on the side as it stands.
    if (!loaded) core::LoadTeam(load);
    DefaultRatingsWindow screen(load, session.program.Folders.ProgramFolder, parent);
    screen.onActivated();
    screen.exec();
}

bool AskAndOpenDefaultRatings(core::TeamLoad& load, const std::filesystem::path& csvFolder, QWidget* parent) {
    const QString question = "Generate default player ratings?";
    using platform::qt::Answer;
    using platform::qt::Icon;
    if (platform::qt::dialogs().question(parent, question, question, Icon::Critical) != Answer::Yes)
        return false;
    if (platform::qt::dialogs().question(parent, question + " Please confirm!", "Please Confirm!",
                                         Icon::Critical) != Answer::Yes)
        return false;
    // The screen works on the caller's own load, so the team number is noted first and written
    // back after exec, whichever way the screen was closed.
    const int team = load.CurrentTeam;
    DefaultRatingsWindow screen(load, csvFolder, parent);
    screen.onActivated();
    screen.exec();
    load.CurrentTeam = team;
    // True says only that the screen was shown: the result of exec is not looked at, so Cancel
    // returns true as well.
    return true;
}

}  // namespace settings::ui
