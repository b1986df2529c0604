/*
 * Builds the "Modify Teams" dialog and carries one team's values from the league to the form and
 * back. The constructor makes the widgets, and onActivated then fills the lists and shows a team,
 * so it has to run before the dialog does. DisplayTeam copies the record of load_.CurrentTeam into
 * the form and notes it in shownTeam_; readForm collects the boxes again for checking and saving.
 * Colours, team type, pictures and base year go into the record as soon as they are chosen, while
 * the text boxes reach it on a team switch, a picture tab change or Ok.
 */
#include "team/ui/TeamEditorWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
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
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/teamload/SideSetup.h"
#include "engine/game/Game.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

// For captions only: the blanks are trimmed from both ends, so the result is not the text the
// record holds and must not be written back.
QString q(const std::string& s) { return fromRecordText(platform::TrimSpaces(s)); }
// A box's text as the record holds it; a text shown from the record and left alone comes back
// byte for byte.
std::string s(const QLineEdit* box) { return platform::qt::toRecordText(box->text()); }

// The limit holds for typing. showForm raises it again for a stored value that is longer.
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
    // The cast matters where char is signed: a byte such as 0xE9 would be -23 and count as a
    // control character, though it is an accented letter in a record's text. As unsigned it is 233
    // and passes.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// Row 0 of the year list is this year, so a row and a year differ by 1900: 1987 is row 87. Filling
// the list, selecting a stored year and reading the choice all use this constant.
constexpr int kFirstListYear = 1900;
constexpr int kLastListYear = 2050;
// All three colour bytes are 255, so the value is white whichever byte stands for red.
constexpr std::int32_t kWhite = 16777215;

}  // namespace

// Only widgets and connections are made here. No team is read yet, so the dialog can be built
// while CurrentTeam is still 0.
TeamEditorWindow::TeamEditorWindow(core::TeamLoad& load, QWidget* parent) : QDialog(parent), load_(load) {
    setObjectName("HKMODIFYTEAM");
    setWindowTitle("Modify Teams");
    auto* menuBar = new QMenuBar(this);
    menuBar->addAction("League Directory", this, [this] { onLeagueDirectoryMENUClicked(); });

    TeamList = new QListWidget(this);
    TeamList->setObjectName("TeamList");
    TeamList->setMaximumWidth(180);
    // The signal also comes when the list is cleared, with row -1, which must not be taken for a
    // team.
    connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) onTeamListClicked(row);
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
    // textChanged also fires when the program sets the text, so the check covers abbreviations
    // loaded from a record as well as typed ones.
    connect(ABBREVText, &QLineEdit::textChanged, this, [this] { onAbbrevTextChanged(); });
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"City", CITYText},   {"Nickname", NICKNAMEText}, {"Alternate", AlternateNicknameText},
        {"Coach", COACHText}, {"Email", EmailText},       {"Arena", ARENAText}};
    int r = 0;
    // The box call moves r on, so after the six rows r is 6 and the abbreviation goes there. The
    // later ++r calls put AKA on row 7, the time zone on row 8 and the anthem on row 9.
    for (const auto& [caption, box] : rows) {
        ng->addWidget(new QLabel(caption, names), r, 0);
        ng->addWidget(box, r++, 1, 1, 4);
    }
    ng->addWidget(new QLabel("Abbreviation", names), r, 0);
    ng->addWidget(ABBREVText, r, 1);
    auto* akaLabel = new QLabel("AKA", names);
    akaLabel->setToolTip(" Also Known As ");
    ng->addWidget(akaLabel, ++r, 0);
    // AkaText is used from entry 1, and the index doubles as the grid column because the caption
    // sits in column 0. readForm and showForm shift by one, since the form's own array starts at
    // 0.
    for (std::size_t i = 1; i <= 3; ++i) {
        AkaText[i] = newBox(this, "AkaText", 3);
        AkaText[i]->setToolTip(" Also Known As ");
        ng->addWidget(AkaText[i], r, static_cast<int>(i));
    }
    TimeZoneList = new QComboBox(this);
    TimeZoneList->setObjectName("TimeZoneList");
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
    // The first index of RecordText is 0 for the real season and 1 for the replay, the second
    // follows the captions W, L, T, OL, GF, GA. boxesAccepted works out a refused box from this
    // same order. The first four boxes take two digits, the goals three.
    for (std::size_t k = 0; k < 2; ++k) {
        rg->addWidget(new QLabel(k == 0 ? "Real" : "Replay", record), static_cast<int>(k) + 1, 0);
        for (std::size_t c = 0; c < 6; ++c) {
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
    for (std::size_t i = 1; i <= 3; ++i) {
        TeamOption[i] = new QRadioButton(types[i], typeFrame);
        TeamOption[i]->setObjectName("TeamOption");
        const int index = static_cast<int>(i);
        // Clicked comes from the user only, not from setChecked, so DisplayTeam can set the
        // options without writing a type into the record.
        connect(TeamOption[i], &QRadioButton::clicked, this, [this, index] { onTeamOptionClicked(index); });
        tl->addWidget(TeamOption[i]);
    }

    auto* yearFrame = new QGroupBox("Base Year", this);
    auto* yl = new QVBoxLayout(yearFrame);
    YEARLIST = new QListWidget(yearFrame);
    YEARLIST->setObjectName("YEARLIST");
    for (int y = kFirstListYear; y <= kLastListYear; ++y) YEARLIST->addItem(QString::number(y));
    YEARCommand = new QPushButton("Use As  Base &Year", yearFrame);
    YEARCommand->setObjectName("YEARCommand");
    connect(YEARCommand, &QPushButton::clicked, this, [this] { onYearClicked(); });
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
    const std::pair<const char*, const char*> buttons[] = {{"FOREGROUNDCommand", "Home Foreground"},
                                                           {"BACKGROUNDCommand2", "Home Background"},
                                                           {"RoadForegroundCommand", "Road Foreground"},
                                                           {"RoadBackgroundCommand", "Road Background"},
                                                           {"Command7", "Third Color"}};
    // The position in the buttons table becomes the ColourButton value, and onColourClicked uses
    // that as an index into its list of colour fields. Table and list must therefore keep the same
    // order. Two buttons share a row: number 4 lands on row 5, column 0, which leaves column 1 of
    // that row for the reverse button.
    for (std::size_t i = 0; i < 5; ++i) {
        ColourCommand[i] = new QPushButton(buttons[i].second, colours);
        ColourCommand[i]->setObjectName(buttons[i].first);
        const auto which = static_cast<ColourButton>(i);
        connect(ColourCommand[i], &QPushButton::clicked, this, [this, which] { onColourClicked(which); });
        cg->addWidget(ColourCommand[i], 3 + static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    }
    ReverseHomeRoadColorsCommand = new QPushButton("Reverse Home/Road", colours);
    ReverseHomeRoadColorsCommand->setObjectName("ReverseHomeRoadColorsCommand");
    connect(ReverseHomeRoadColorsCommand, &QPushButton::clicked, this,
            [this] { onReverseHomeRoadColorsClicked(); });
    cg->addWidget(ReverseHomeRoadColorsCommand, 5, 1);
    TeamFontCommand = new QPushButton("Team Font", colours);
    TeamFontCommand->setObjectName("TeamFontCommand");
    connect(TeamFontCommand, &QPushButton::clicked, this, [this] { onTeamFontClicked(); });
    cg->addWidget(TeamFontCommand, 6, 0, 1, 2);

    // Each picture kind: its file list, a preview, Assign and Delete.
    const auto pictureBox = [this](TeamPicture kind, QWidget* parent, const char* listName,
                                   const char* imageName, const char* assign, const char* remove) {
        // The value of the kind is the index into PictureList and PictureImage everywhere in this
        // window. The handlers capture the kind, so one set of methods serves every picture box.
        const auto k = static_cast<std::size_t>(kind);
        auto* layout = new QGridLayout(parent);
        PictureList[k] = new QListWidget(parent);
        PictureList[k]->setObjectName(listName);
        PictureImage[k] = new QLabel(parent);
        PictureImage[k]->setObjectName(imageName);
        PictureImage[k]->setFixedSize(150, 110);
        // Pictures are stretched to the fixed 150 by 110 label, so a large file cannot push the
        // form apart, though its proportions may change.
        PictureImage[k]->setScaledContents(true);
        auto* assignButton = new QPushButton(assign, parent);
        auto* deleteButton = new QPushButton(remove, parent);
        // Clearing the list reports row -1, which is no choice and loads no preview.
        connect(PictureList[k], &QListWidget::currentRowChanged, this, [this, kind](int row) {
            if (row >= 0) onPictureListClicked(kind);
        });
        connect(assignButton, &QPushButton::clicked, this, [this, kind] { onAssignPictureClicked(kind); });
        connect(deleteButton, &QPushButton::clicked, this, [this, kind] { onDeletePictureClicked(kind); });
        PictureList[k]->setMaximumHeight(170);
        layout->addWidget(PictureList[k], 0, 0, 1, 2);
        layout->addWidget(PictureImage[k], 1, 0, 1, 2, Qt::AlignHCenter);
        layout->addWidget(assignButton, 2, 0);
        layout->addWidget(deleteButton, 2, 1);
    };
    TeamLogoFrame = new QGroupBox("Team Logo: ", this);
    TeamLogoFrame->setObjectName("TeamLogoFrame");
    pictureBox(TeamPicture::Logo, TeamLogoFrame, "File1", "LogoImage", "Assign Logo", "Delete Logo");
    // A second pointer to the label that pictureBox has just made, not another widget.
    LogoImage = PictureImage[static_cast<std::size_t>(TeamPicture::Logo)];

    auto* graphics = new QGroupBox("Graphics", this);
    graphics->setObjectName("IceGraphicFrame");
    auto* gl = new QVBoxLayout(graphics);
    IceImageTab = new QTabWidget(graphics);
    IceImageTab->setObjectName("IceImageTab");
    // Every picture tab in view: behind scroll arrows the last three were easily missed.
    IceImageTab->setUsesScrollButtons(false);
    gl->addWidget(IceImageTab);
    struct TabSpec {
        const char* caption;
        TeamPicture kind;
        const char* list;
        const char* image;
        const char* assign;
        const char* remove;
    };
    // DisplayTeam and DisplayPictures go through the whole of PictureImage without testing for
    // null. A new picture kind therefore needs its box here, or one of its own like the logo
    // above, before a team is shown.
    const TabSpec tabs[] = {
        {"Horizontal", TeamPicture::HorizontalIce, "CourtFileList", "CourtImage", "Assign Ice Graphic",
         "Delete Ice Graphic"},
        {"Vertical", TeamPicture::VerticalIce, "CourtFileList", "CourtImage", "Assign Ice Graphic",
         "Delete Ice Graphic"},
        {"Road-Uni", TeamPicture::RoadUniform, "UniformFileList", "UniformImage", "Assign Uniform Image",
         "Delete Uniform Image"},
        {"Home-Uni", TeamPicture::HomeUniform, "UniformFileList", "UniformImage", "Assign Uniform Image",
         "Delete Uniform Image"},
        {"Coach", TeamPicture::Coach, "File2", "CoachImage", "Assign Photo", "Delete Coach Photo"},
        {"Arena", TeamPicture::Arena, "ArenaFileList", "ArenaImage", "Assign Photo", "Delete Arena Photo"},
    };
    for (const TabSpec& t : tabs) {
        auto* page = new QWidget(IceImageTab);
        pictureBox(t.kind, page, t.list, t.image, t.assign, t.remove);
        IceImageTab->addTab(page, t.caption);
    }
    auto* soundPage = new QWidget(IceImageTab);
    auto* sg = new QGridLayout(soundPage);
    SoundList = new QListWidget(soundPage);
    SoundList->setObjectName("SoundList");
    SoundList->setMaximumHeight(80);
    sg->addWidget(new QLabel("Double click to test sound.", soundPage), 0, 0);
    sg->addWidget(SoundList, 1, 0);
    HomeGoalWavFrame = new QGroupBox("Home Goal Wav(None)", soundPage);
    HomeGoalWavFrame->setObjectName("HomeGoalWavFrame");
    auto* hg = new QVBoxLayout(HomeGoalWavFrame);
    WavFileList = new QListWidget(HomeGoalWavFrame);
    WavFileList->setObjectName("WavFileList");
    WavFileList->setToolTip("Double-click to play.");
    auto* assignWav = new QPushButton("Assign Sound", HomeGoalWavFrame);
    auto* deleteWav = new QPushButton("Delete Sound", HomeGoalWavFrame);
    connect(assignWav, &QPushButton::clicked, this, [this] { onAssignWavClicked(); });
    connect(deleteWav, &QPushButton::clicked, this, [this] { onDeleteWavClicked(); });
    WavFileList->setMaximumHeight(70);
    hg->addWidget(WavFileList);
    auto* wavButtons = new QHBoxLayout;
    wavButtons->addWidget(assignWav);
    wavButtons->addWidget(deleteWav);
    hg->addLayout(wavButtons);
    sg->addWidget(HomeGoalWavFrame, 2, 0);
    auto* effects = new QGroupBox("Home Arena Sound Effects", soundPage);
    auto* el = new QGridLayout(effects);
    SoundEffectList = new QListWidget(effects);
    SoundEffectList->setObjectName("SoundEffectList");
    for (const std::string& name : ArenaEffectNames())
        SoundEffectList->addItem(platform::qt::fromProgramText(name));
    connect(SoundEffectList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onSoundEffectListClicked(SoundEffectList->row(item)); });
    SoundEffectList->setMaximumHeight(110);
    el->addWidget(SoundEffectList, 0, 0, 1, 2);
    // Five boxes fill a column before the next one starts: slot 7 sits on row 3, column 1. Row 0
    // holds the effect list, so the boxes take rows 1 to 5 and the defaults button goes below them
    // on row 6.
    for (std::size_t i = 0; i < SoundOptionList.size(); ++i) {
        SoundOptionList[i] = new QComboBox(effects);
        SoundOptionList[i]->setObjectName("SoundOptionList");
        SoundOptionList[i]->setMinimumWidth(150);
        const int slot = static_cast<int>(i);
        // Activated reports the user's choice only, so filling the boxes or setting them to no
        // choice assigns no sound.
        connect(SoundOptionList[i], &QComboBox::activated, this,
                [this, slot] { onSoundOptionListClicked(slot); });
        el->addWidget(SoundOptionList[i], 1 + slot % 5, slot / 5);
    }
    auto* defaults = new QPushButton("Default Arena Sounds", effects);
    defaults->setObjectName("DefaultArenaSoundsCommand");
    connect(defaults, &QPushButton::clicked, this, [this] { onDefaultArenaSoundsClicked(); });
    el->addWidget(defaults, 6, 0, 1, 2);
    sg->addWidget(effects, 3, 0);
    IceImageTab->addTab(soundPage, "Sounds");
    // Connected after the last tab is added. The first addTab changes the current tab, and a
    // handler connected earlier would run while the form is still being built.
    connect(IceImageTab, &QTabWidget::currentChanged, this, [this](int tab) { onIceImageTabClicked(tab); });

    auto* sked = new QGroupBox(this);
    auto* sl = new QHBoxLayout(sked);
    SkedScroll = new QScrollBar(Qt::Horizontal, sked);
    SkedScroll->setObjectName("SkedScroll");
    // The bar holds its value between 0 and 10, whatever is passed to setValue.
    SkedScroll->setRange(0, 10);
    SkedLabel = new QLabel("0", sked);
    SkedLabel->setObjectName("SkedLabel");
    // setValue raises this signal as well, so showing a team with another strength also passes
    // through onSkedScrollChanged.
    connect(SkedScroll, &QScrollBar::valueChanged, this, [this](int v) { onSkedScrollChanged(v); });
    sl->addWidget(new QLabel("Strength Of Schedule(College)", sked));
    sl->addWidget(SkedScroll, 1);
    sl->addWidget(SkedLabel);

    okButton = new QPushButton("&Ok", this);
    okButton->setObjectName("Command1");
    cancelButton = new QPushButton("&Cancel", this);
    cancelButton->setObjectName("Command2");
    // The item signals hand over an item, and the lambda turns it into a row, which is what the
    // sound handlers work with.
    connect(SoundList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onSoundListClicked(SoundList->row(item)); });
    connect(WavFileList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onWavFileListDoubleClicked(WavFileList->row(item)); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });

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
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(okButton);
    okRow->addWidget(cancelButton);
    right->addLayout(okRow);
    auto* columns = new QHBoxLayout;
    columns->addWidget(TeamList);
    columns->addLayout(middle);
    columns->addLayout(right);
    // Wide enough for the row of picture tabs, which no longer scrolls.
    graphics->setFixedWidth(std::max(380, IceImageTab->minimumSizeHint().width() + 24));
    columns->addWidget(graphics);
    auto* top = new QVBoxLayout(this);
    top->setMenuBar(menuBar);
    top->addLayout(columns);
    platform::qt::UseMainWindowTexture(this);
}

// Null means that no team is current, as with CurrentTeam 0, or that the number has no record. The
// pointer belongs to the team current at the time of the call, so the methods fetch it anew and
// test it rather than keep it.
core::TeamRecord* TeamEditorWindow::team() {
    const int t = load_.CurrentTeam;
    if (t < 1 || t > core::kMaxTeams || t >= static_cast<int>(load_.league.Teams.size())) return nullptr;
    return &load_.league.Teams[static_cast<std::size_t>(t)];
}

// Only collects: nothing is checked, trimmed or stored, so it can be called at any time. Callers
// that save on a switch or on Ok run boxesAccepted first.
TeamEditForm TeamEditorWindow::readForm() const {
    TeamEditForm f;
    f.City = s(CITYText);
    f.Nickname = s(NICKNAMEText);
    f.AlternateNickname = s(AlternateNicknameText);
    f.Abbreviation = s(ABBREVText);
    f.Coach = s(COACHText);
    f.Email = s(EmailText);
    f.Arena = s(ARENAText);
    f.TimeZone = TimeZoneList->currentIndex();
    f.Anthem = AnthemList->currentIndex();  // -1: the stored anthem has no line
    for (std::size_t i = 0; i < 3; ++i) f.Aka[i] = s(AkaText[i + 1]);
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t c = 0; c < 6; ++c) f.Records[k][c] = s(RecordText[k][c]);
    return f;
}

void TeamEditorWindow::showForm(const TeamEditForm& f) {
    // A box shows the whole stored value though it is longer than the box takes when typed (a
    // 41-character coach, 120 replay wins): cut to the box, Ok would store the cut value.
    const auto show = [](QLineEdit* box, const std::string& text, int designed) {
        const QString shown = fromRecordText(text);
        // The limit has to be raised before the text is set, because QLineEdit cuts a text to its
        // limit. Replay wins of 120 give max(2, 3) = 3; for the next team with 45 wins the limit
        // is back at 2.
        box->setMaxLength(std::max(designed, static_cast<int>(shown.size())));
        box->setText(shown);
    };
    show(CITYText, f.City, 20);
    show(NICKNAMEText, f.Nickname, 20);
    show(AlternateNicknameText, f.AlternateNickname, 20);
    show(COACHText, f.Coach, 40);
    show(EmailText, f.Email, 50);
    show(ABBREVText, f.Abbreviation, 3);  // runs the abbreviation check
    show(ARENAText, f.Arena, 30);
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t c = 0; c < 6; ++c) show(RecordText[k][c], f.Records[k][c], c < 4 ? 2 : 3);
    for (std::size_t i = 0; i < 3; ++i) show(AkaText[i + 1], f.Aka[i], 3);
    TimeZoneList->setCurrentIndex(f.TimeZone);
    AnthemList->setCurrentIndex(f.Anthem <= 1 ? f.Anthem : -1);
}

void TeamEditorWindow::applyFont() {
    // The league code settles on the name, using usableFontName as its test, and this method only
    // draws with the result. The test looks at the text of the name and not at the fonts installed
    // here.
    const std::string name = core::ApplyTeamFont(load_.league, load_.CurrentTeam, usableFontName);
    QFont font(platform::qt::fromRecordText(name));
    for (QWidget* w : std::initializer_list<QWidget*>{TeamFontCommand, TeamLabel, RoadTeamLabel, ThirdLabel})
        w->setFont(font);
}

// The colours come from the record and not from the widgets, so a colour has to be stored before
// this is called. The third colour is used as text colour alone.
void TeamEditorWindow::paintLabels() {
    core::TeamRecord* t = team();
    if (!t) return;
    TeamLabel->setStyleSheet(platform::qt::colourStyle(t->HomeForeColor, t->HomeBackColor));
    RoadTeamLabel->setStyleSheet(platform::qt::colourStyle(t->RoadForeColor, t->RoadBackColor));
    ThirdLabel->setStyleSheet(QStringLiteral("color: %1;").arg(platform::qt::toQColor(t->ThirdColor).name()));
}

// Fills everything the constructor left empty and shows the first team. The media lists come
// first, so their rows exist before a team is displayed.
void TeamEditorWindow::onActivated() {
    fillMediaLists();
    // Outside the LEAGUE scope the editor stays on the team it was opened with; onTeamListClicked
    // refuses a change in the same case.
    TeamList->setEnabled(TeamEditorScope == "LEAGUE");
    // With no current team the list starts on row 109, the year 2009. With one, nothing is
    // selected until DisplayTeam finds the team's own year.
    YEARLIST->setCurrentRow(load_.CurrentTeam < 1 ? 2009 - kFirstListYear : -1);
    if (core::TeamRecord* t = team()) {
        PrepareTeamDisplay(load_);
        SkedScroll->setValue(t->ScheduleStrength);
        SkedLabel->setText(QString::number(t->ScheduleStrength));
    }
    // Row k of the list stands for team number TeamOrder[k]. The numbers need not follow the rows,
    // so a row always has to go through this list to become a team.
    TeamOrder = TeamListOrder(load_.league.Teams);
    {
        // Without the blocker, clearing and refilling could report row changes, and a half-filled
        // list would then switch teams.
        const QSignalBlocker block(TeamList);
        TeamList->clear();
        for (int n : TeamOrder)
            TeamList->addItem(fromRecordText(
                platform::TrimTrailingSpaces(load_.league.Teams[static_cast<std::size_t>(n)].City)));
        // Wide enough for the longest city beside its scroll bar, so no name is cut.
        TeamList->setMinimumWidth(
            std::min(TeamList->maximumWidth(), TeamList->sizeHintForColumn(0) + 2 * TeamList->frameWidth() +
                                                   TeamList->verticalScrollBar()->sizeHint().width() + 4));
    }
    if (!TeamOrder.empty()) {
        // The row is selected silently and the handler is then called once by hand, so the first
        // team is not loaded twice.
        const QSignalBlocker block(TeamList);
        TeamList->setCurrentRow(0);
    }
    if (!TeamOrder.empty()) onTeamListClicked(0);
    // onTeamListClicked returns at once outside the LEAGUE scope, and this call is then the one
    // that fills the form.
    DisplayTeam();
}

// True means that the caller may go on, which includes the case of no team, where there is nothing
// to check. On a refusal the message has already been shown, so callers simply stop.
bool TeamEditorWindow::boxesAccepted() {
    core::TeamRecord* t = team();
    if (!t) return true;
    const auto refusal =
        CheckTeamForm(readForm(), *t, load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)]);
    if (!refusal) return true;
    const int field = refusal->field;
    // The order is that of the field numbers in a refusal, so it has to change together with the
    // numbering in CheckTeamForm.
    const std::array<QLineEdit*, kTeamRecordBoxes> names = {CITYText,   NICKNAMEText, AlternateNicknameText,
                                                            ABBREVText, COACHText,    EmailText,
                                                            ARENAText,  AkaText[1],   AkaText[2],
                                                            AkaText[3]};
    // Numbers from kTeamRecordBoxes on mean the two rows of six record boxes: 7 past it gives row
    // 7 / 6 = 1 and column 7 % 6 = 1, the replay losses. A negative number belongs to no box, and
    // the message is shown without one.
    QLineEdit* box = field >= 0 && field < kTeamRecordBoxes ? names[static_cast<std::size_t>(field)]
                     : field >= kTeamRecordBoxes
                         ? RecordText[static_cast<std::size_t>(field - kTeamRecordBoxes) / 6]
                                     [static_cast<std::size_t>(field - kTeamRecordBoxes) % 6]
                         : nullptr;
    platform::qt::showRefusal(this, refusal->message, box);
    return false;
}

// Leaves one team and enters another, in that order: the boxes are checked and saved while
// CurrentTeam still names the old team, and only then does the number change. Saving later would
// write the old texts into the new team.
void TeamEditorWindow::onTeamListClicked(int row) {
    if (TeamEditorScope != "LEAGUE") return;
    if (row < 0 || row >= static_cast<int>(TeamOrder.size())) return;
    // The team being left is saved from the boxes only when they show it: an opening on a team
    // the boxes never showed would write another team's names, or blanks, into it.
    if (load_.CurrentTeam > 0 && load_.CurrentTeam == shownTeam_) {
        if (!boxesAccepted()) {
            // The list stays on the team whose box was refused, which is saved once it is mended.
            const auto at = std::find(TeamOrder.begin(), TeamOrder.end(), load_.CurrentTeam);
            // The list has already moved to the clicked row and is set back here. Unblocked, this
            // would call the handler again and show the refusal a second time.
            const QSignalBlocker block(TeamList);
            TeamList->setCurrentRow(at == TeamOrder.end() ? -1 : static_cast<int>(at - TeamOrder.begin()));
            return;
        }
        applyFont();
        SaveTeamOnSwitch(readForm(), load_);
    }
    // The sound choices belong to the team being left, so they are cleared before the next one is
    // loaded.
    for (QComboBox* c : SoundOptionList) c->setCurrentIndex(-1);
    SoundEffectList->setCurrentRow(-1);
    // Team number, side and side table have to agree before LoadTeam, which works from load_. The
    // editor keeps its team on side 1.
    load_.CurrentTeam = TeamOrder[static_cast<std::size_t>(row)];
    load_.CurrentSide = 1;
    load_.sides.SideTeam[1] = static_cast<std::int16_t>(load_.CurrentTeam);
    core::LoadTeam(load_);
    DisplayTeam();
}

// Refills the whole form from the record. Text that is typed but not yet stored is replaced, so a
// caller that wants to keep it must store it first.
void TeamEditorWindow::DisplayTeam() {
    core::TeamRecord* t = team();
    if (!t) return;
    PrepareTeamDisplay(load_);
    setWindowTitle("Modify " + fromRecordText(platform::TrimTrailingSpaces(t->City)));
    applyFont();
    showForm(TeamEditFormOf(*t, load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)]));
    // Set only once the boxes hold this team's values; onTeamListClicked saves the boxes only into
    // the team noted here.
    shownTeam_ = load_.CurrentTeam;
    LogoImage->clear();
    // Only a team in use has pictures and colours to show. For an empty slot the labels get plain
    // black and white and the pictures of the previous team are removed.
    if (t->Active == 1) {
        TeamLabel->setText(fromRecordText(platform::TrimTrailingSpaces(t->City)));
        RoadTeamLabel->setText(TeamLabel->text());
        ThirdLabel->setText(TeamLabel->text());
        paintLabels();
        HomeGoalWavFrame->setTitle(platform::qt::recordCaption(HomeGoalFrameCaption(*t)));
        TeamLogoFrame->setTitle("Team Logo: " + q(t->LogoFile));
        DisplayPictures();
    } else {
        // A slot that holds no team yet.
        TeamLabel->setText({});
        RoadTeamLabel->setText({});
        ThirdLabel->setText({});
        TeamLabel->setStyleSheet(platform::qt::colourStyle(0, kWhite));
        RoadTeamLabel->setStyleSheet(platform::qt::colourStyle(kWhite, 0));
        ThirdLabel->setStyleSheet(QStringLiteral("color: #ffffff;"));
        HomeGoalWavFrame->setTitle("Home Goal Wav(None)");
        for (QLabel* image : PictureImage) image->clear();
    }
    // The bar sends its signal only when the value changes, so the label is also set directly and
    // is right in both cases.
    SkedScroll->setValue(t->ScheduleStrength);
    SkedLabel->setText(QString::number(t->ScheduleStrength));
    const int year = t->SeasonYear;
    // A year outside the list, such as 0, selects nothing instead of a wrong row; 1987 selects row
    // 87.
    YEARLIST->setCurrentRow(year >= kFirstListYear && year <= kLastListYear ? year - kFirstListYear : -1);
    const std::string kind = platform::TrimSpaces(t->TeamKind);
    // The stored letters P, D and C stand for options 1 to 3. Another letter gives 0, which
    // matches no option in the loop below.
    const int option = kind == "P" ? 1 : kind == "D" ? 2 : kind == "C" ? 3 : 0;
    for (std::size_t i = 1; i <= 3; ++i) {
        // A type the options do not show ("A") keeps every option off and the letter as stored.
        TeamOption[i]->setAutoExclusive(false);
        // In an exclusive group Qt does not let the checked button be switched off by itself. The
        // exclusivity is lifted for the moment of the change, or the previous team's option could
        // stay on.
        TeamOption[i]->setChecked(static_cast<int>(i) == option);
        TeamOption[i]->setAutoExclusive(true);
    }
}

void TeamEditorWindow::onTeamOptionClicked(int index) {
    core::TeamRecord* t = team();
    if (!t) return;
    static const char* const letters[] = {"", "P", "D", "C", "A"};
    // The letter goes into the record at once. Index 4 is accepted here although the form has
    // buttons for 1 to 3 only.
    if (index >= 1 && index <= 4) t->TeamKind = letters[index];
}

void TeamEditorWindow::onAbbrevTextChanged() {
    const core::TeamRecord* t = team();
    // No value back means that the abbreviation is accepted. Otherwise the result is the text to
    // put in its place, and the city handed over is the stored one, not what stands in the city
    // box.
    const std::optional<std::string> reset = CheckAbbreviation(s(ABBREVText), t ? t->City : std::string());
    if (!reset) return;
    platform::qt::dialogs().message(this, kInvalidAbbreviation, " ");
    // Setting the text raises the signal again, so the replacement passes through this same check.
    ABBREVText->setText(fromRecordText(*reset));
}

void TeamEditorWindow::onColourClicked(ColourButton button) {
    core::TeamRecord* t = team();
    if (!t) return;
    // The order must match the ColourButton values, which come from the order of the buttons in
    // the constructor.
    std::int32_t* const fields[] = {&t->HomeForeColor, &t->HomeBackColor, &t->RoadForeColor,
                                    &t->RoadBackColor, &t->ThirdColor};
    std::int32_t& field = *fields[button];
    // The dialog opens on the present colour. The reference lets the choice go straight into the
    // record, and paintLabels then reads it from there.
    const std::optional<std::int32_t> chosen = platform::qt::dialogs().colour(this, field);
    if (!chosen) return;  // Cancel keeps the colour
    field = *chosen;
    if (button == Third)
        DisplayTeam();
    else
        paintLabels();
}

void TeamEditorWindow::onReverseHomeRoadColorsClicked() {
    core::TeamRecord* t = team();
    if (!t) return;
    ReverseHomeRoadColors(*t);
    DisplayTeam();
}

void TeamEditorWindow::onTeamFontClicked() {
    if (!team()) return;
    std::string& font = load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)].TeamFont;
    const std::optional<QString> chosen =
        platform::qt::dialogs().font(this, fromRecordText(platform::TrimSpaces(font)));
    // The plan's font name is kept to 30 bytes, and a longer one is cut. Cancel leaves the stored
    // name unchanged.
    if (chosen) font = platform::qt::toRecordText(*chosen).substr(0, 30);
    applyFont();
}

void TeamEditorWindow::onYearClicked() {
    core::TeamRecord* t = team();
    const int row = YEARLIST->currentRow();
    // A year can only be used when there is a team and a selected row; row -1 would otherwise
    // count as 1899.
    if (!t || row < 0) {
        platform::qt::dialogs().beep();
        return;
    }
    const int year = row + kFirstListYear;
    // The team's own year is dealt with first, and a year without era data ends here with nothing
    // asked. The question after it concerns the players only: answering No leaves their years
    // alone but does not undo the team's.
    if (!UseAsBaseYear(*t, load_.era, year)) {
        platform::qt::dialogs().message(this, kNoEraData);
        return;
    }
    const QString question = QStringLiteral("Change player years to %1?").arg(year);
    if (platform::qt::dialogs().question(this, question) == platform::qt::Answer::Yes)
        SetSidePlayersBaseYear(load_.sides, load_.CurrentSide, year);
}

void TeamEditorWindow::onSkedScrollChanged(int value) {
    SetScheduleStrength(load_, value);
    // The label shows what the record holds after the change, not the value of the bar, so the two
    // cannot disagree if the stored value differs.
    if (const core::TeamRecord* t = team()) SkedLabel->setText(QString::number(t->ScheduleStrength));
}

void TeamEditorWindow::onLeagueDirectoryMENUClicked() {
    if (!ViewLeagueDirectory) return;
    // The report re-reads the team file; the team being edited keeps what the user changed.
    core::TeamRecord* t = team();
    const core::TeamRecord kept = t ? *t : core::TeamRecord{};
    ViewLeagueDirectory();
    if (t) *t = kept;
}

void TeamEditorWindow::fillMediaLists() {
    for (std::size_t k = 0; k < PictureList.size(); ++k) {
        // Clearing a list changes its current row, and a preview must not be loaded while the list
        // is being refilled.
        const QSignalBlocker block(PictureList[k]);
        PictureList[k]->clear();
        for (const std::string& name : PictureFileList(PictureFolder(Folders, static_cast<TeamPicture>(k))))
            PictureList[k]->addItem(platform::qt::fromProgramText(name));
    }
    const std::vector<std::string> soundFiles = SoundFileList(Folders.Sound);
    SoundList->clear();
    // Row 0 is the entry for no sound, here and in the option boxes, and the files follow from row
    // 1 in the same order. A row number therefore means the same sound in all of these lists.
    SoundList->addItem(platform::qt::fromRecordText(NoSoundLine()));
    for (QComboBox* c : SoundOptionList) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItem(platform::qt::fromRecordText(NoSoundLine()));
    }
    for (const std::string& name : soundFiles) {
        SoundList->addItem(platform::qt::fromProgramText(name));
        for (QComboBox* c : SoundOptionList) c->addItem(platform::qt::fromProgramText(name));
    }
    // A combo box selects its first entry by itself when it is filled. Setting -1 keeps "no sound"
    // from looking like a choice that someone made.
    for (QComboBox* c : SoundOptionList) c->setCurrentIndex(-1);
    WavFileList->clear();
    for (const std::string& name : GoalSoundFileList(Folders.Sound))
        WavFileList->addItem(platform::qt::fromProgramText(name));
}

// A missing or unreadable file is not an error here. Rinks then keep the picture already in the
// label, while the other kinds have been cleared and stay empty.
void TeamEditorWindow::showPicture(TeamPicture kind, const std::optional<std::filesystem::path>& file) {
    QLabel* image = PictureImage[static_cast<std::size_t>(kind)];
    const bool rink = kind == TeamPicture::HorizontalIce || kind == TeamPicture::VerticalIce;
    if (!rink) image->clear();
    if (!file) return;
    const QPixmap picture(QFile::decodeName(file->c_str()));
    if (!picture.isNull()) image->setPixmap(picture);  // a picture that cannot be read leaves the image
}

void TeamEditorWindow::DisplayPictures() {
    core::TeamRecord* t = team();
    if (!t) return;
    for (std::size_t k = 0; k < PictureImage.size(); ++k) {
        const auto kind = static_cast<TeamPicture>(k);
        const bool rink = kind == TeamPicture::HorizontalIce || kind == TeamPicture::VerticalIce;
        // Cleared here for every kind, because showPicture leaves a rink's label alone and the
        // previous team's rink would otherwise stay in view.
        PictureImage[k]->clear();
        const std::string& field = PictureField(*t, kind);
        // Rinks show their own file only; the other kinds fall back to the folder's "Logo.jpg".
        if (rink && platform::TrimSpaces(field).empty()) continue;
        showPicture(kind, ShownTeamPicture(PictureFolder(Folders, kind), field));
    }
}

// A preview only: the record keeps its picture until Assign is pressed. All the picture types in
// kAllPictures are allowed in the search for the file.
void TeamEditorWindow::onPictureListClicked(TeamPicture kind) {
    const QListWidgetItem* item = PictureList[static_cast<std::size_t>(kind)]->currentItem();
    if (!item) return;
    platform::PhotoFileRule rule;
    rule.kinds = platform::kAllPictures;
    showPicture(kind,
                platform::FindPhotoFile(PictureFolder(Folders, kind), item->text().toStdString(), rule));
}

void TeamEditorWindow::onAssignPictureClicked(TeamPicture kind) {
    core::TeamRecord* t = team();
    if (!t) return;
    const QListWidgetItem* item = PictureList[static_cast<std::size_t>(kind)]->currentItem();
    // With no row selected an empty name is passed on, and AssignTeamPicture decides what that
    // means for the team.
    AssignTeamPicture(*t, kind, item ? item->text().toStdString() : std::string());
    if (kind == TeamPicture::Logo) TeamLogoFrame->setTitle("Team Logo: " + q(t->LogoFile));
}

void TeamEditorWindow::onDeletePictureClicked(TeamPicture kind) {
    core::TeamRecord* t = team();
    if (!t) return;
    // Only the name in the record is emptied and the preview cleared. The picture file stays in
    // its folder and in the list.
    PictureField(*t, kind).clear();
    PictureImage[static_cast<std::size_t>(kind)]->clear();
    if (kind == TeamPicture::Logo) TeamLogoFrame->setTitle("Team Logo: ");
}

void TeamEditorWindow::onIceImageTabClicked(int) {
    core::TeamRecord* t = team();
    if (!t) return;
    // Changing tabs keeps what was typed: names given are stored, blank boxes keep their field.
    const TeamEditForm f = readForm();
    // Writes a box into a field only when it holds more than blanks, cut to the given width. With
    // both set, the blanks go from both ends, otherwise from the right end only, so leading blanks
    // in a name survive.
    const auto keep = [](const std::string& box, std::string& field, std::size_t width, bool both) {
        const std::string v = both ? platform::TrimSpaces(box) : platform::TrimTrailingSpaces(box);
        if (!platform::TrimSpaces(v).empty()) field = v.substr(0, std::min(width, v.size()));
    };
    core::GamePlanRecord& plan = load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)];
    keep(f.City, t->City, 20, false);
    keep(f.Nickname, t->Nickname, 20, false);
    keep(f.AlternateNickname, plan.AlternateNickname, 20, false);
    keep(f.Abbreviation, t->Abbreviation, 3, false);
    keep(f.Coach, t->CoachName, 41, true);
    keep(f.Email, t->Email, 50, true);
    keep(f.Arena, t->Arena, 30, true);
    // No selection is -1, which the cast to a byte would turn into 255, so the stored time zone is
    // kept in that case.
    if (f.TimeZone >= 0) t->TimeZone = static_cast<std::uint8_t>(f.TimeZone);
    FillBlankOriginalTeams(load_);
    // Refills the form from the record, so it has to come after the values above are stored.
    DisplayTeam();
}

void TeamEditorWindow::onOkClicked() {
    // A refused box keeps the dialog open with nothing saved, so the user can mend it and press Ok
    // again.
    if (!boxesAccepted()) return;
    SaveTeamEditor(readForm(), load_.league, load_.CurrentTeam);
    accept();
}

void TeamEditorWindow::onCancelClicked() { reject(); }

void TeamEditorWindow::closeEvent(QCloseEvent* event) {
    // The close box is Cancel: nothing on the form is applied, as the button would have it.
    if (isVisible()) onCancelClicked();
    event->accept();
}

void OpenTeamEditor(core::Session& session, engine::Game& game, QWidget* parent,
                    std::function<void()> leagueDirectory) {
    // The editor loads its teams into game.Sides, which a running game is using, so it does not
    // open during one. The load below starts with team 0 on side 1: no team is current yet, so
    // selecting the first one has nothing to save.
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
    // "Default Arena Sounds" gives the team the arena sounds set on the custom sounds form.
    load.ArenaSoundTable = &session.program.Settings.ProgramSoundSettings;
    TeamEditorWindow window(load, parent);
    // Scope, folders and the directory hook are set before onActivated, which reads the scope to
    // enable the list and the folders to fill the media lists.
    window.TeamEditorScope = "LEAGUE";
    const core::DataFolders& f = session.program.Folders;
    // The folders are given by position, so their order has to follow the members of Folders:
    // logos, photos, arenas, uniforms, rinks, sounds.
    window.Folders = {f.LogoFolder,     f.PhotoFolder, f.ArenasFolder,
                      f.UniformsFolder, f.RinksFolder, f.SoundsFolder};
    window.ViewLeagueDirectory = std::move(leagueDirectory);
    window.onActivated();
    window.exec();
}

}  // namespace team::ui
