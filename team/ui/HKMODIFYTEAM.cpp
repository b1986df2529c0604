/*
 * Edits the teams of a league in one modal window. Form_Activate fills the list and loads the
 * first team; picking another row saves the boxes into the team being left, loads the picked one
 * and redraws through DisplayTeam. Colours, font, type, base year and schedule strength go into
 * the league data as soon as their handlers run, while the text boxes stay in the widgets until
 * readForm collects them on a team switch or on Ok. The handlers share load_, whose CurrentTeam
 * says which record is being edited, and TeamOrder turns a list row into a team number.
 */
#include "team/ui/HKMODIFYTEAM.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

#include "core/teamload/SideSetup.h"
#include "engine/game/Game.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "team/roster/RosterPictures.h"

namespace team::ui {

namespace {

// Trims the blanks around a stored text before it goes into a caption, so "LOGO  " gives "LOGO".
QString q(const std::string& s) { return QString::fromStdString(platform::TrimSpaces(s)); }
// Hands the text over as typed, as UTF-8 and untrimmed.
std::string s(const QLineEdit* box) { return box->text().toStdString(); }

// The length limit also cuts text set by the program: showForm cannot put more than maxLength
// characters into a box, and readForm then reads the shortened text back.
QLineEdit* newBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

// A font name the records may hold: anything but a blank or one with control characters. A name
// of a font this machine lacks is kept and replaced only when drawn.
bool usableFontName(const std::string& name) {
    if (platform::TrimSpaces(name).empty()) return false;
    // The cast matters where char is signed: a UTF-8 byte such as 233 would read as -23, fall
    // below 32 and refuse an accented font name. A tab (9) is refused.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// Row 0 of the year list is this year, so a row and a year differ by 1900: row 67 is 1967. The
// display and the base year button both count on it, and the list must stay unbroken and
// ascending.
constexpr int kFirstListYear = 1900;
constexpr int kLastListYear = 2050;
// 255 * 65536 + 255 * 256 + 255: all three channels full, so the value is white whichever end red
// is stored at.
constexpr std::int32_t kWhite = 16777215;

}  // namespace

// Builds the widgets and their connections but shows no team. The owner sets TeamEditorScope,
// LogoFolder and ViewLeagueDirectory next and then calls Form_Activate.
HKMODIFYTEAM::HKMODIFYTEAM(core::TeamLoad& load, QWidget* parent) : QDialog(parent), load_(load) {
    setObjectName("HKMODIFYTEAM");
    setWindowTitle("Modify Teams");
    auto* menuBar = new QMenuBar(this);
    menuBar->addAction("League Directory", this, [this] { LeagueDirectoryMENU_Click(); });

    TeamList = new QListWidget(this);
    TeamList->setObjectName("TeamList");
    TeamList->setMaximumWidth(180);
    // The list reports row -1 when it has no current row, as after a clear, and that must not
    // count as a pick.
    connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) TeamList_Click(row);
    });

    auto* names = new QGroupBox(this);
    auto* ng = new QGridLayout(names);
    CITYText = newBox(this, "CITYText", 20);
    NICKNAMEText = newBox(this, "NICKNAMEText", 20);
    AlternateNicknameText = newBox(this, "AlternateNicknameText", 20);
    ABBREVText = newBox(this, "ABBREVText", 3);
    COACHText = newBox(this, "COACHText", 40);
    EmailText = newBox(this, "EmailText", 50);
    ARENAText = newBox(this, "ARENAText", 30);
    // Connected to textChanged, not textEdited, so text put in by showForm is checked as well as
    // typed text.
    connect(ABBREVText, &QLineEdit::textChanged, this, [this] { AbbrevText_Change(); });
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"City", CITYText},   {"Nickname", NICKNAMEText}, {"Alternate", AlternateNicknameText},
        {"Coach", COACHText}, {"Email", EmailText},       {"Arena", ARENAText}};
    // r carries the next free grid row through the whole group: the six captions take rows 0 to 5,
    // the abbreviation 6, AKA 7, the time zone 8 and the anthem 9.
    int r = 0;
    for (const auto& [caption, box] : rows) {
        ng->addWidget(new QLabel(caption, names), r, 0);
        ng->addWidget(box, r++, 1, 1, 4);
    }
    ng->addWidget(new QLabel("Abbreviation", names), r, 0);
    ng->addWidget(ABBREVText, r, 1);
    auto* akaLabel = new QLabel("AKA", names);
    akaLabel->setToolTip(" Also Known As ");
    ng->addWidget(akaLabel, ++r, 0);
    // AkaText runs from 1 to 3, which doubles as the grid column beside the label in column 0. The
    // form's Aka array runs from 0 to 2, so readForm and showForm shift by one.
    for (std::size_t i = 1; i <= 3; ++i) {
        AkaText[i] = newBox(this, "AkaText", 3);
        AkaText[i]->setToolTip(" Also Known As ");
        ng->addWidget(AkaText[i], r, static_cast<int>(i));
    }
    TimeZoneList = new QComboBox(this);
    TimeZoneList->setObjectName("TimeZoneList");
    // The position of an entry is the value kept in the form, so reordering these entries, or the
    // anthems below, would change the meaning of stored teams.
    TimeZoneList->addItems({"Eastern", "Central", "Mountain", "Pacific"});
    AnthemList = new QComboBox(this);
    AnthemList->setObjectName("AnthemList");
    AnthemList->addItems({"United States", "Canada"});
    ng->addWidget(new QLabel("Time Zone", names), ++r, 0);
    ng->addWidget(TimeZoneList, r, 1, 1, 2);
    ng->addWidget(new QLabel("Anthem", names), ++r, 0);
    ng->addWidget(AnthemList, r, 1, 1, 2);

    auto* record = new QGroupBox("Real Record", this);
    auto* rg = new QGridLayout(record);
    const char* const heads[] = {"W", "L", "T", "OL", "GF", "GA"};
    const char* const boxNames[] = {"WinText", "LossText", "TieText", "OverTimeLossText", "GFText", "GAText"};
    for (int c = 0; c < 6; ++c) rg->addWidget(new QLabel(heads[c], record), 0, c + 1);
    // First index 0 is the real record and 1 the replay; the second follows the order of heads.
    // readForm and showForm copy RecordText to the form's Records index for index.
    for (std::size_t k = 0; k < 2; ++k) {
        rg->addWidget(new QLabel(k == 0 ? "Real" : "Replay", record), static_cast<int>(k) + 1, 0);
        for (std::size_t c = 0; c < 6; ++c) {
            // The first four columns take two digits, up to 99, and the two goal columns three, up
            // to 999.
            QLineEdit* box = newBox(this, boxNames[c], c < 4 ? 2 : 3);
            if (c == 4) box->setToolTip(" Goals For ");
            if (c == 5) box->setToolTip(" Goals Against");
            RecordText[k][c] = box;
            rg->addWidget(box, static_cast<int>(k) + 1, static_cast<int>(c) + 1);
        }
    }

    auto* typeFrame = new QGroupBox("Team Type", this);
    auto* tl = new QHBoxLayout(typeFrame);
    const char* const types[] = {"", "Pro", "Draft", "College"};
    // Numbered from 1 to match the letters table in TeamOption_Click; the empty first entry of
    // types only fills index 0.
    for (std::size_t i = 1; i <= 3; ++i) {
        TeamOption[i] = new QRadioButton(types[i], typeFrame);
        TeamOption[i]->setObjectName("TeamOption");
        const int index = static_cast<int>(i);
        // The clicked signal comes from the user and not from setChecked, so showing a team in
        // DisplayTeam never writes its type back.
        connect(TeamOption[i], &QRadioButton::clicked, this, [this, index] { TeamOption_Click(index); });
        tl->addWidget(TeamOption[i]);
    }

    auto* yearFrame = new QGroupBox("Base Year", this);
    auto* yl = new QVBoxLayout(yearFrame);
    YEARLIST = new QListWidget(yearFrame);
    YEARLIST->setObjectName("YEARLIST");
    for (int y = kFirstListYear; y <= kLastListYear; ++y) YEARLIST->addItem(QString::number(y));
    YEARCommand = new QPushButton("Use As  Base &Year", yearFrame);
    YEARCommand->setObjectName("YEARCommand");
    connect(YEARCommand, &QPushButton::clicked, this, [this] { YEARCommand_Click(); });
    yl->addWidget(YEARLIST);
    yl->addWidget(YEARCommand);

    auto* colours = new QGroupBox("Colors", this);
    auto* cg = new QGridLayout(colours);
    TeamLabel = new QLabel(colours);
    RoadTeamLabel = new QLabel(colours);
    ThirdLabel = new QLabel(colours);
    TeamLabel->setObjectName("TeamLabel");
    RoadTeamLabel->setObjectName("RoadTeamLabel");
    ThirdLabel->setObjectName("ThirdLabel");
    for (QLabel* l : {TeamLabel, RoadTeamLabel, ThirdLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setMinimumHeight(28);
    }
    cg->addWidget(TeamLabel, 0, 0, 1, 2);
    cg->addWidget(RoadTeamLabel, 1, 0, 1, 2);
    cg->addWidget(ThirdLabel, 2, 0, 1, 2);
    // The order is tied to ColourButton and to the fields table in ColourCommand_Click, since the
    // loop casts the position to the enum. Entry 4, "Third Color", must meet &t->ThirdColor there;
    // moving an entry in one place alone makes a button change another colour.
    const std::pair<const char*, const char*> buttons[] = {{"FOREGROUNDCommand", "Home Foreground"},
                                                           {"BACKGROUNDCommand2", "Home Background"},
                                                           {"RoadForegroundCommand", "Road Foreground"},
                                                           {"RoadBackgroundCommand", "Road Background"},
                                                           {"Command7", "Third Color"}};
    for (std::size_t i = 0; i < 5; ++i) {
        ColourCommand[i] = new QPushButton(buttons[i].second, colours);
        ColourCommand[i]->setObjectName(buttons[i].first);
        const auto which = static_cast<ColourButton>(i);
        connect(ColourCommand[i], &QPushButton::clicked, this, [this, which] { ColourCommand_Click(which); });
        // Two buttons to a row from row 3 on: i = 3 gives row 4, column 1, and i = 4 gives row 5,
        // column 0. That leaves row 5, column 1 for the reverse button.
        cg->addWidget(ColourCommand[i], 3 + static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    }
    ReverseHomeRoadColorsCommand = new QPushButton("Reverse Home/Road", colours);
    ReverseHomeRoadColorsCommand->setObjectName("ReverseHomeRoadColorsCommand");
    connect(ReverseHomeRoadColorsCommand, &QPushButton::clicked, this,
            [this] { ReverseHomeRoadColorsCommand_Click(); });
    cg->addWidget(ReverseHomeRoadColorsCommand, 5, 1);
    TeamFontCommand = new QPushButton("Team Font", colours);
    TeamFontCommand->setObjectName("TeamFontCommand");
    connect(TeamFontCommand, &QPushButton::clicked, this, [this] { TeamFontCommand_Click(); });
    cg->addWidget(TeamFontCommand, 6, 0, 1, 2);

    TeamLogoFrame = new QGroupBox("Team Logo: ", this);
    TeamLogoFrame->setObjectName("TeamLogoFrame");
    auto* ll = new QVBoxLayout(TeamLogoFrame);
    LogoImage = new QLabel(TeamLogoFrame);
    LogoImage->setObjectName("LogoImage");
    LogoImage->setFixedSize(120, 120);
    LogoImage->setScaledContents(true);
    ll->addWidget(LogoImage);
    HomeGoalWavFrame = new QGroupBox("Home Goal Wav(None)", this);
    HomeGoalWavFrame->setObjectName("HomeGoalWavFrame");

    auto* sked = new QGroupBox(this);
    auto* sl = new QHBoxLayout(sked);
    SkedScroll = new QScrollBar(Qt::Horizontal, sked);
    SkedScroll->setObjectName("SkedScroll");
    // The scroll bar clamps to this range, so setValue(12) shows 10.
    SkedScroll->setRange(0, 10);
    SkedLabel = new QLabel("0", sked);
    SkedLabel->setObjectName("SkedLabel");
    connect(SkedScroll, &QScrollBar::valueChanged, this, [this](int v) { SkedScroll_Change(v); });
    sl->addWidget(new QLabel("Strength Of Schedule(College)", sked));
    sl->addWidget(SkedScroll, 1);
    sl->addWidget(SkedLabel);

    Command1 = new QPushButton("&Ok", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("&Cancel", this);
    Command2->setObjectName("Command2");
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* middle = new QVBoxLayout;
    middle->addWidget(names);
    middle->addWidget(record);
    middle->addWidget(typeFrame);
    middle->addWidget(sked);
    auto* right = new QVBoxLayout;
    right->addWidget(colours);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(TeamLogoFrame);
    logoRow->addWidget(yearFrame);
    right->addLayout(logoRow);
    right->addWidget(HomeGoalWavFrame);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(Command1);
    okRow->addWidget(Command2);
    right->addLayout(okRow);
    auto* top = new QHBoxLayout(this);
    top->setMenuBar(menuBar);
    top->addWidget(TeamList);
    top->addLayout(middle);
    top->addLayout(right);
}

// Gives the record being edited, or null when CurrentTeam names none. Numbers start at 1 and must
// also lie inside the vector: with 31 elements, 30 is the last usable number. Handlers call this
// afresh on each event because a team switch changes the answer, and they do nothing on null.
core::TeamRecord* HKMODIFYTEAM::team() {
    const int t = load_.CurrentTeam;
    if (t < 1 || t > core::kMaxTeams || t >= static_cast<int>(load_.league.Teams.size())) return nullptr;
    return &load_.league.Teams[static_cast<std::size_t>(t)];
}

// Collects the widgets into a plain form without touching the record. SaveTeamOnSwitch and
// SaveTeamEditor take it from there, so a box left out here would never be saved.
TeamEditForm HKMODIFYTEAM::readForm() const {
    TeamEditForm f;
    f.City = s(CITYText);
    f.Nickname = s(NICKNAMEText);
    f.AlternateNickname = s(AlternateNicknameText);
    f.Abbreviation = s(ABBREVText);
    f.Coach = s(COACHText);
    f.Email = s(EmailText);
    f.Arena = s(ARENAText);
    f.TimeZone = TimeZoneList->currentIndex();
    // No selection is -1 in a combo box; for the anthem it is read as 0, the first entry. The time
    // zone is passed on as it is, -1 included.
    f.Anthem = std::max(0, AnthemList->currentIndex());
    for (std::size_t i = 0; i < 3; ++i) f.Aka[i] = s(AkaText[i + 1]);
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t c = 0; c < 6; ++c) f.Records[k][c] = s(RecordText[k][c]);
    return f;
}

// The counterpart of readForm: a field added to one needs its line in the other.
void HKMODIFYTEAM::showForm(const TeamEditForm& f) {
    CITYText->setText(QString::fromStdString(f.City));
    NICKNAMEText->setText(QString::fromStdString(f.Nickname));
    AlternateNicknameText->setText(QString::fromStdString(f.AlternateNickname));
    COACHText->setText(QString::fromStdString(f.Coach));
    EmailText->setText(QString::fromStdString(f.Email));
    ABBREVText->setText(QString::fromStdString(f.Abbreviation));  // runs the abbreviation check
    ARENAText->setText(QString::fromStdString(f.Arena));
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t c = 0; c < 6; ++c)
            RecordText[k][c]->setText(QString::fromStdString(f.Records[k][c]));
    for (std::size_t i = 0; i < 3; ++i) AkaText[i + 1]->setText(QString::fromStdString(f.Aka[i]));
    TimeZoneList->setCurrentIndex(f.TimeZone);
    // The list has entries 0 and 1; a larger stored number shows no selection.
    AnthemList->setCurrentIndex(f.Anthem <= 1 ? f.Anthem : -1);
}

// ApplyTeamFont picks the name for the current team and judges it with usableFontName. The font
// goes on the button and the three colour samples, so the user sees it where team names are drawn.
void HKMODIFYTEAM::applyFont() {
    const std::string name = core::ApplyTeamFont(load_.league, load_.CurrentTeam, usableFontName);
    QFont font(QString::fromStdString(name));
    for (QWidget* w : std::initializer_list<QWidget*>{TeamFontCommand, TeamLabel, RoadTeamLabel, ThirdLabel})
        w->setFont(font);
}

// Repaints the samples from the record alone, without refilling the text boxes, which is enough
// after a home or road colour has changed. The third sample has a text colour and no background of
// its own.
void HKMODIFYTEAM::paintLabels() {
    core::TeamRecord* t = team();
    if (!t) return;
    TeamLabel->setStyleSheet(platform::qt::colourStyle(t->HomeForeColor, t->HomeBackColor));
    RoadTeamLabel->setStyleSheet(platform::qt::colourStyle(t->RoadForeColor, t->RoadBackColor));
    ThirdLabel->setStyleSheet(QStringLiteral("color: %1;").arg(platform::qt::toQColor(t->ThirdColor).name()));
}

// Starts the window and must run before exec. It reads TeamEditorScope, and DisplayTeam reads
// LogoFolder, so both have to be set by then.
void HKMODIFYTEAM::Form_Activate() {
    TeamList->setEnabled(TeamEditorScope == "LEAGUE");
    // Without a team the year list stands at 2009, row 109. DisplayTeam replaces the row once
    // there is a team to show.
    YEARLIST->setCurrentRow(load_.CurrentTeam < 1 ? 2009 - kFirstListYear : -1);
    if (core::TeamRecord* t = team()) {
        PrepareTeamDisplay(load_);
        SkedScroll->setValue(t->ScheduleStrength);
        SkedLabel->setText(QString::number(t->ScheduleStrength));
    }
    // Row i of the list is team TeamOrder[i]. The rows below are added in the same order, and
    // TeamList_Click relies on that match.
    TeamOrder = TeamListOrder(load_.league.Teams);
    {
        const QSignalBlocker block(TeamList);
        TeamList->clear();
        for (int n : TeamOrder)
            TeamList->addItem(QString::fromStdString(
                platform::TrimTrailingSpaces(load_.league.Teams[static_cast<std::size_t>(n)].City)));
    }
    if (!TeamOrder.empty()) {
        // Blocked so that selecting the row does not run TeamList_Click by signal. The direct call
        // below then runs it once; a second run would save the boxes into the team just loaded.
        const QSignalBlocker block(TeamList);
        TeamList->setCurrentRow(0);
    }
    if (!TeamOrder.empty()) TeamList_Click(0);
    // Needed for any scope but "LEAGUE": there TeamList_Click returns at once, and this call shows
    // the team load_ already holds.
    DisplayTeam();
}

void HKMODIFYTEAM::TeamList_Click(int row) {
    if (TeamEditorScope != "LEAGUE") return;
    if (row < 0 || row >= static_cast<int>(TeamOrder.size())) return;
    // The team being left is saved while CurrentTeam still names it; after the assignment below
    // the same boxes would go into the new team. With CurrentTeam 0 no team has been shown yet and
    // the empty boxes must not be saved.
    if (load_.CurrentTeam > 0) {
        applyFont();
        SaveTeamOnSwitch(readForm(), load_);
    }
    load_.CurrentTeam = TeamOrder[static_cast<std::size_t>(row)];
    load_.CurrentSide = 1;
    // LoadTeam gets nothing but load_, so the team number, the side and the side's team must all
    // be in place before the call.
    load_.sides.SideTeam[1] = static_cast<std::int16_t>(load_.CurrentTeam);
    core::LoadTeam(load_);
    DisplayTeam();
}

// Redraws the whole window from the record and the team's game plan, replacing whatever the text
// boxes hold.
void HKMODIFYTEAM::DisplayTeam() {
    core::TeamRecord* t = team();
    if (!t) return;
    PrepareTeamDisplay(load_);
    setWindowTitle("Modify " + QString::fromStdString(platform::TrimTrailingSpaces(t->City)));
    applyFont();
    showForm(TeamEditFormOf(*t, load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)]));
    // Cleared first, so a team whose logo file is not found does not keep the picture of the team
    // shown before.
    LogoImage->clear();
    if (t->Active == 1) {
        TeamLabel->setText(QString::fromStdString(platform::TrimTrailingSpaces(t->City)));
        RoadTeamLabel->setText(TeamLabel->text());
        ThirdLabel->setText(TeamLabel->text());
        paintLabels();
        HomeGoalWavFrame->setTitle(t->GoalSoundFlag == 1 ? "Home Goal Wav(" + q(t->GoalSoundFile) + ".wav)"
                                                         : QStringLiteral("Home Goal Wav(None)"));
        TeamLogoFrame->setTitle("Team Logo: " + q(t->LogoFile));
        if (const auto file = LogoFile(LogoFolder, t->LogoFile))
            LogoImage->setPixmap(QPixmap(QString::fromStdString(file->string())));
    } else {
        // A slot that holds no team yet.
        TeamLabel->setText({});
        RoadTeamLabel->setText({});
        ThirdLabel->setText({});
        // The samples of an empty slot get fixed colours, black on white for home and white on
        // black for road, in place of the record's.
        TeamLabel->setStyleSheet(platform::qt::colourStyle(0, kWhite));
        RoadTeamLabel->setStyleSheet(platform::qt::colourStyle(kWhite, 0));
        ThirdLabel->setStyleSheet(QStringLiteral("color: #ffffff;"));
        HomeGoalWavFrame->setTitle("Home Goal Wav(None)");
    }
    SkedScroll->setValue(t->ScheduleStrength);
    // Set here as well as in SkedScroll_Change, because the scroll bar sends no signal when its
    // value stays the same, for example when both teams stand at 5.
    SkedLabel->setText(QString::number(t->ScheduleStrength));
    const int year = t->SeasonYear;
    // 1967 selects row 67; a year outside the list, such as 1899 or 2051, selects none instead of
    // a wrong row.
    YEARLIST->setCurrentRow(year >= kFirstListYear && year <= kLastListYear ? year - kFirstListYear : -1);
    const std::string kind = platform::TrimSpaces(t->TeamKind);
    // The reverse of the letters table in TeamOption_Click: P is button 1, D is 2 and C is 3. Any
    // other letter gives 0, which matches no button.
    const int option = kind == "P" ? 1 : kind == "D" ? 2 : kind == "C" ? 3 : 0;
    for (std::size_t i = 1; i <= 3; ++i) {
        // A type the options do not show ("A") keeps every option off and the letter as stored.
        TeamOption[i]->setAutoExclusive(false);
        // Qt will not uncheck the checked button of an exclusive group, so exclusiveness is lifted
        // around this call. Otherwise the choice of the former team would stay on for a team of
        // type "A".
        TeamOption[i]->setChecked(static_cast<int>(i) == option);
        TeamOption[i]->setAutoExclusive(true);
    }
}

void HKMODIFYTEAM::TeamOption_Click(int index) {
    core::TeamRecord* t = team();
    if (!t) return;
    // The letter goes straight into the record. DisplayTeam reads the same letters back, so a new
    // type has to be added in both places.
    static const char* const letters[] = {"", "P", "D", "C", "A"};
    if (index >= 1 && index <= 4) t->TeamKind = letters[index];
}

void HKMODIFYTEAM::AbbrevText_Change() {
    const core::TeamRecord* t = team();
    // An empty result means the abbreviation is accepted; otherwise it holds the text to put back.
    // The city comes from the record, not from the city box, so an edit there has no influence
    // until it is saved.
    const std::optional<std::string> reset =
        CheckAbbreviation(ABBREVText->text().toStdString(), t ? t->City : std::string());
    if (!reset) return;
    platform::qt::dialogs().message(this, kInvalidAbbreviation, " ");
    // This fires textChanged and runs the handler again on the replaced text. That second round
    // ends at the return above, provided the check accepts its own replacement.
    ABBREVText->setText(QString::fromStdString(*reset));
}

void HKMODIFYTEAM::ColourCommand_Click(ColourButton button) {
    core::TeamRecord* t = team();
    if (!t) return;
    std::int32_t* const fields[] = {&t->HomeForeColor, &t->HomeBackColor, &t->RoadForeColor,
                                    &t->RoadBackColor, &t->ThirdColor};
    // A reference into the record: the dialog opens on the present colour, and the chosen one is
    // stored without a further save step.
    std::int32_t& field = *fields[button];
    const std::optional<std::int32_t> chosen = platform::qt::dialogs().colour(this, field);
    if (!chosen) return;  // Cancel keeps the colour
    field = *chosen;
    if (button == Third)
        DisplayTeam();
    else
        paintLabels();
}

void HKMODIFYTEAM::ReverseHomeRoadColorsCommand_Click() {
    core::TeamRecord* t = team();
    if (!t) return;
    ReverseHomeRoadColors(*t);
    DisplayTeam();
}

void HKMODIFYTEAM::TeamFontCommand_Click() {
    if (!team()) return;
    // The font belongs to the team's game plan, not to its record, hence the lookup in Plans by
    // the same number.
    std::string& font = load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)].TeamFont;
    const std::optional<QString> chosen =
        platform::qt::dialogs().font(this, QString::fromStdString(platform::TrimSpaces(font)));
    // The cut counts bytes of UTF-8, so a name of 35 bytes keeps its first 30. Cancel leaves the
    // font as it was, and applyFont then just sets it again.
    if (chosen) font = chosen->toStdString().substr(0, 30);
    applyFont();
}

void HKMODIFYTEAM::YEARCommand_Click() {
    core::TeamRecord* t = team();
    const int row = YEARLIST->currentRow();
    // Checked before the row is turned into a year: no selection is -1 and would come out as 1899.
    if (!t || row < 0) {
        platform::qt::dialogs().beep();
        return;
    }
    const int year = row + kFirstListYear;
    // The team comes first. When the year is refused for lack of era data, the question about the
    // players is not asked.
    if (!UseAsBaseYear(*t, load_.era, year)) {
        platform::qt::dialogs().message(this, kNoEraData);
        return;
    }
    const QString question = QStringLiteral("Change player years to %1?").arg(year);
    // The players changed are those of the loaded side, CurrentSide, not a whole league. Answering
    // No leaves their years alone after the team's year has been dealt with.
    if (platform::qt::dialogs().question(this, question) == platform::qt::Answer::Yes)
        SetSidePlayersBaseYear(load_.sides, load_.CurrentSide, year);
}

void HKMODIFYTEAM::SkedScroll_Change(int value) {
    SetScheduleStrength(load_, value);
    // Shows the value read back from the record, so the label tells what was stored and not where
    // the slider stands.
    if (const core::TeamRecord* t = team()) SkedLabel->setText(QString::number(t->ScheduleStrength));
}

void HKMODIFYTEAM::LeagueDirectoryMENU_Click() {
    // The callback is optional; without one the menu entry does nothing.
    if (!ViewLeagueDirectory) return;
    // The report re-reads the team file; the team being edited keeps what the user changed.
    core::TeamRecord* t = team();
    // A full copy, since a pointer or reference would see the record change while the report runs.
    // With no current team an empty record stands in and is not written back.
    const core::TeamRecord kept = t ? *t : core::TeamRecord{};
    ViewLeagueDirectory();
    if (t) *t = kept;
}

void HKMODIFYTEAM::Command1_Click() {
    // The last team shown has not been saved by a switch, so its boxes are stored here before the
    // window closes.
    SaveTeamEditor(readForm(), load_.league, load_.CurrentTeam);
    accept();
}

// Leaves without calling readForm, so text still in the boxes is dropped.
void HKMODIFYTEAM::Command2_Click() { reject(); }

void HKMODIFYTEAM::closeEvent(QCloseEvent* event) {
    // The editor is left by Ok or Cancel only.
    platform::qt::dialogs().beep();
    // A close event starts out accepted; without ignore() the window would close after the beep.
    event->ignore();
}

void OpenTeamEditor(core::Session& session, engine::Game& game, QWidget* parent,
                    std::function<void()> leagueDirectory) {
    // The editor loads teams into game.Sides, and TeamList_Click overwrites side 1 there, which
    // would replace a team in the middle of its game.
    if (game.Sides.GameInProgress) return;
    core::TeamLoad load{session.league,
                        session.program.Era,
                        session.dice,
                        game.Sides,
                        0,
                        1,
                        game.start.GameMonth,
                        game.start.GameDay,
                        {}};
    HKMODIFYTEAM window(load, parent);
    window.TeamEditorScope = "LEAGUE";
    window.LogoFolder = session.program.Folders.LogoFolder;
    window.ViewLeagueDirectory = std::move(leagueDirectory);
    // Comes after the three settings above, which it and DisplayTeam read. load is a local that
    // the window keeps by reference; exec blocks until the window is left, so load outlives its
    // use.
    window.Form_Activate();
    window.exec();
}

}  // namespace team::ui
