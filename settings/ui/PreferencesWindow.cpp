/*
 * Builds the modal preferences dialog: three tabs of settings, with the choices for a running game
 * below them. A setting is usually tied to its field in the setup record by a binding, whose show
 * function fills the control and whose save function writes it back. The constructor makes the
 * controls without loading values; onActivated loads the record, corrects some fields and runs the
 * show functions. SaveSettings runs the save functions, and the Ok handler then passes sides, fast
 * mode and ice to the game state. Some scroll bars, the puck controls and the report styles write
 * to the record at once, before Ok. Each hook is tested before its call, so it may be left empty.
 */
#include "settings/ui/PreferencesWindow.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace settings::ui {

namespace {

// Returns a reference, so one accessor serves both the show and the save side of a binding. The
// field must itself be a std::uint8_t, since the reference would not bind to a wider type.
#define SETUP(expr) [](core::SetupRecord& r) -> std::uint8_t& { return r.expr; }

using platform::qt::fromRecordText;

// Both ends are included, so 2 to 10 gives nine entries; a `from` above `to` gives an empty list.
QStringList preferencesNumbered(int from, int to, const QString& suffix, const QString& prefix = {}) {
    QStringList items;
    for (int n = from; n <= to; ++n) items << prefix + QString::number(n) + suffix;
    return items;
}

// Each entry's index equals its number of seconds: 0 is the `zero` text, 1 is "1 second", and 7 is
// "7 seconds". The singular needs its own entry, which is why the numbered part starts at 2. A
// `last` of 120 gives 121 entries, whose indexes still fit a byte.
QStringList secondsList(const QString& zero, int last) {
    QStringList items{zero, "1 second"};
    items << preferencesNumbered(2, last, " seconds");
    return items;
}

QStringList videoDelays() {
    QStringList items{"None", "Click To Shoot"};
    items << preferencesNumbered(1, 9, " seconds", " 0.");
    items << "  1 second";
    return items;
}

// A twip is 1/15 of a pixel at the usual 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// Only creates and connects the controls. Nothing is read from the setup record here, so
// onActivated has to run before the window shows stored settings.
PreferencesWindow::PreferencesWindow(core::Session& session, core::GameSides& sides, GameSetupState& game,
                                     GameSetupHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), sides_(sides), game_(game), hooks_(std::move(hooks)) {
    setObjectName("HKGAMEsetup");
    setWindowTitle("Pelvane Hockey Preferences");
    setModal(true);
    // The layout must exist before buildGameSetup runs, because that method adds its row to
    // parent->layout().
    auto* outer = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    Tabs->setObjectName("SSTab1");
    outer->addWidget(Tabs, 1);
    buildGameDisplay();
    buildGraphicsAndSound();
    buildReports();
    // Given the window itself and not a tab page, so these controls stay visible below whichever
    // tab is open.
    buildGameSetup(this);
    Tabs->setCurrentIndex(0);
    // 0.85 of the screen's height, as wide as the screen allows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available geometry leaves out space taken by task bars and the like. An area of 1920
        // by 1000 gives a window of 1881 by 850, the fractions being cut off. With no primary
        // screen the window keeps its default size.
        const QRect area = screen->availableGeometry();
        resize(static_cast<int>(area.width() * 0.98), static_cast<int>(area.height() * 0.85));
    }
}

// The bindings call this each time they run and do not keep a reference to the record, so they
// read whatever loadSetup last put there.
core::SetupRecord& PreferencesWindow::setup() { return session_.program.Settings.SetupData; }

// The names are keys that onActivated and several click handlers look up as text. Renaming a
// control here without changing those lookups still compiles, but the lookup no longer matches.
void PreferencesWindow::registerControl(const std::string& name, QWidget* w) { controls_.add(name, w); }

QWidget* PreferencesWindow::control(const std::string& name) const { return controls_.find(name); }

QWidget* PreferencesWindow::page(const QString& title) { return wrappingScrollPage(Tabs, title); }

// check, list and scroll add their widgets through box->layout(), so the group returned here must
// already have a layout.
QGroupBox* PreferencesWindow::frame(QWidget* parent, const QString& title) {
    return framedGroup(parent, title);
}

// Adds a check box and its binding in one step. Any nonzero byte shows as ticked, but saving
// writes just 0 or 1, so a stored 255 comes back as 1 after a save. Code that needs another value
// for "on" must use a binding of its own, as the pop-up list does.
QCheckBox* PreferencesWindow::check(QWidget* box, const std::string& name, const QString& caption,
                                    Byte field) {
    auto* c = new QCheckBox(caption, box);
    registerControl(name, c);
    box->layout()->addWidget(c);
    bindings_.push_back({[this, c, field] { c->setChecked(field(setup()) != 0); },
                         [this, c, field] { field(setup()) = c->isChecked() ? 1 : 0; }});
    return c;
}

// With a null `field` the list gets no binding, and the caller must arrange loading and storing
// itself, as is done for the voice and the two report styles. `offset` is for fields whose first
// value is not 0: the puck size uses 1, because its list starts at size 1 while indexes start at
// 0.
QComboBox* PreferencesWindow::list(QWidget* box, const std::string& name, const QString& label,
                                   const QStringList& items, Byte field, int offset) {
    auto* c = labelledList(box, label, items);
    registerControl(name, c);
    if (field)
        bindings_.push_back(listBinding(
            c, [this, field]() -> std::uint8_t& { return field(setup()); }, offset));
    return c;
}

// Adds a horizontal bar from 0 to `maximum` in one of two modes. An immediate bar writes its field
// on each movement and has no save function; the other kind touches the record only when
// SaveSettings runs. The bar is also kept in scrolls_, so that onActivated can check its stored
// value before showing it.
QScrollBar* PreferencesWindow::scroll(QWidget* box, const std::string& name, const QString& label,
                                      int maximum, IntField field, bool immediate,
                                      const std::string& valueLabel) {
    if (!label.isEmpty()) box->layout()->addWidget(new QLabel(label, box));
    auto* bar = new QScrollBar(Qt::Horizontal, box);
    bar->setRange(0, maximum);
    registerControl(name, bar);
    box->layout()->addWidget(bar);
    QLabel* shown = nullptr;
    if (!valueLabel.empty()) {
        shown = new QLabel(box);
        registerControl(valueLabel, shown);
        box->layout()->addWidget(shown);
    }
    scrolls_.push_back({bar, field});
    if (immediate) {
        // Written into the preferences at once, as the bar moves.
        connect(bar, &QScrollBar::valueChanged, this, [this, field, shown](int v) {
            // This value is already in the record when the window is dismissed without Ok, so
            // closing the window does not by itself undo it.
            field.set(setup(), v);
            if (shown) shown->setText(QString::number(v));
        });
        bindings_.push_back({[this, bar, field] {
                                 // Without the blocker, loading would fire valueChanged and write
                                 // the bar's own limited value back into the record. It also means
                                 // the number label is not updated here, so onActivated sets those
                                 // labels itself.
                                 const QSignalBlocker block(bar);
                                 bar->setValue(field.get(setup()));
                             },
                             {}});
    } else {
        bindings_.push_back({[this, bar, field] { bar->setValue(field.get(setup())); },
                             [this, bar, field] { field.set(setup(), bar->value()); }});
    }
    return bar;
}

// The cast would wrap a value above 255. The bars that use this macro have a maximum of 100 or
// less, so what they write fits; keep that in mind when raising a maximum.
#define BYTE_FIELD(x)                                                               \
    IntField {                                                                      \
        [](const core::SetupRecord& r) { return static_cast<int>(r.x); },           \
            [](core::SetupRecord& r, int v) { r.x = static_cast<std::uint8_t>(v); } \
    }
// For fields stored as 16-bit numbers, such as the play-by-play speed and pause.
#define INT16_FIELD(x)                                                              \
    IntField {                                                                      \
        [](const core::SetupRecord& r) { return static_cast<int>(r.x); },           \
            [](core::SetupRecord& r, int v) { r.x = static_cast<std::int16_t>(v); } \
    }

void PreferencesWindow::buildGameDisplay() {
    QWidget* p = page("Game Display");
    QGroupBox* left = frame(p, "");
    QGroupBox* pop = frame(left, "Post Play Player Card Pop-Ups");
    PostPlayPlayerCardPopUpList = new QListWidget(pop);
    PostPlayPlayerCardPopUpList->setSelectionMode(QAbstractItemView::MultiSelection);
    PostPlayPlayerCardPopUpList->addItems({"Goals", "Goals + Assists", "Penalties", "Fights", "Great Saves"});
    registerControl("PostPlayPlayerCardPopUpList", PostPlayPlayerCardPopUpList);
    pop->layout()->addWidget(PostPlayPlayerCardPopUpList);
    // Entries match PostPlayPopups by position, from "Goals" in slot 0 to "Great Saves" in slot 4.
    // Loading accepts any nonzero slot as selected, though saving writes 255. A new entry in the
    // list needs a matching slot in the record.
    bindings_.push_back({[this] {
                             for (int i = 0; i < PostPlayPlayerCardPopUpList->count(); ++i)
                                 PostPlayPlayerCardPopUpList->item(i)->setSelected(
                                     setup().PostPlayPopups[static_cast<std::size_t>(i)] != 0);
                         },
                         [this] {
                             // Readers test for 255.
                             for (int i = 0; i < PostPlayPlayerCardPopUpList->count(); ++i)
                                 setup().PostPlayPopups[static_cast<std::size_t>(i)] =
                                     PostPlayPlayerCardPopUpList->item(i)->isSelected() ? 255 : 0;
                         }});
    list(pop, "PostPlayPlayerCardPopupCloseList", "Pause Before Closing Pop-Up Player Card",
         secondsList("Click To Close", 10), SETUP(PostPlayPopupClose));
    QGroupBox* board = frame(left, "Scoreboard");
    list(board, "ScoreboardTypeList", "Scoreboard",
         {"Team Colors", "Team Colors + Fonts", "Black & White +  Fonts", "Black & White",
          "Black & White Retro"},
         SETUP(ScoreboardType));
    list(board, "ScoreboardTeamNameList", "Team Names",
         {"City Name (Away & Home)", "Nickname (Away & Home)", "Nickname (Home)"}, SETUP(ScoreboardTeamName));
    check(board, "IndicateScoringChangesCheck", "Indicate Scoring Chance (SC)", SETUP(ShowScoringChances));
    check(board, "SportsmanshipInFightsCheck", "Sportsmanship Rating In Fights",
          SETUP(SportsmanshipInFights));

    QGroupBox* pbp = frame(p, "Play-By-Play");
    scroll(pbp, "PBPscroll", "Play-By-Play Speed   Fast.................................................Slow",
           50, INT16_FIELD(PbpSpeed), true, "PlaySpeedLabel");
    check(pbp, "ComputerCheck", "View Computer vs Computer Plays", SETUP(ViewComputerPlays));
    QGroupBox* length = frame(pbp, "Play-By-Play Length");
    // The indexes 1 and 2 are the values stored in PbpLength. This pair has no binding:
    // onActivated ticks the stored one, and SaveSettings reads them back by hand.
    PBPOption[1] = new QRadioButton("Short ", length);
    PBPOption[2] = new QRadioButton("Long", length);
    registerControl("PBPOption1", PBPOption[1]);
    registerControl("PBPOption2", PBPOption[2]);
    length->layout()->addWidget(PBPOption[1]);
    length->layout()->addWidget(PBPOption[2]);
    check(pbp, "TeamColorCheck", "Team Color Play-By-Play", SETUP(TeamColorPbp));
    scroll(pbp, "PBPdelayscroll", "Pause Between Plays", 30, INT16_FIELD(PbpPause), true, "PbpPauseLabel");
    QGroupBox* font = frame(pbp, "Play-By-Play Font");
    check(font, "FontBoldCheck", "Bold", SETUP(PbpFontBold));
    PbpFontSize = list(font, "PbpFontSize", "", {"Very Small", "Small", "Medium", "Large", "Very Large"},
                       SETUP(PbpFontSizeChoice));
    check(pbp, "ScrollingPbpCheck", "Scrolling Play-By-Play", SETUP(ScrollingPbp));

    QGroupBox* misc = frame(p, "Misc");
    // With "Never" at index 0, the index equals the limit itself: entry 40 reads "40". The list
    // has 101 entries.
    QStringList fatigue{"Never"};
    fatigue << preferencesNumbered(1, 100, "");
    list(misc, "FatigueAlertList", "Flash Fatigue Alert When Player(s) Below:", fatigue, SETUP(FatigueAlert));
    check(misc, "AutomaticallyDisplayBoxAfterGameDoneCheck", "Automatically Display Box After Game",
          SETUP(AutoDisplayBoxAfterGame));
    check(misc, "PenaltyBoxPlayerImagesCheck", "Penalty Box Player Images", SETUP(PenaltyBoxImages));
    check(misc, "DisplayGoalieRatingCheck", "Display Goalie Game Rating In Box Score",
          SETUP(ShowGoalieRating));
    check(misc, "FixedPlayerDisplayLocationsCheck", "Lock Player Display Locations",
          SETUP(LockPlayerLocations))
        ->setToolTip(" Lock Player Display Locations Into Standard Positions ");
    check(misc, "UseGenericPhotosCheck", "Display Generic Photo If Player Photo Not Available",
          SETUP(GenericPhotos));
    check(misc, "DisplayUniformInsteadOfPhotoCheck", "Display Uniform Instead Of Photo",
          SETUP(UniformInsteadOfPhoto));
    check(misc, "DisplayPeriodRecapsCheck", "Display Period Recaps", SETUP(ShowPeriodRecaps));
    check(misc, "DisplayPregameLineupsCheck", "Display Pre-Game Lineups", SETUP(ShowPregameLineups));
    QGroupBox* puck = frame(misc, "Puck Display");
    // The offset of 1 makes the first entry stand for size 1. onPuckSizeListClicked adds the same
    // 1 when it stores the size, so the two must change together.
    QComboBox* size =
        list(puck, "PuckSizeList", "Puck Size", preferencesNumbered(1, 10, ""), SETUP(PuckSize), 1);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so loading
    // the list does not run the handler.
    connect(size, qOverload<int>(&QComboBox::activated), this, [this](int i) { onPuckSizeListClicked(i); });
    PuckShape = new QFrame(puck);
    registerControl("PuckShape", PuckShape);
    puck->layout()->addWidget(PuckShape);
    auto* background = new QPushButton("Background", puck);
    auto* border = new QPushButton("Border", puck);
    registerControl("PuckBackgroundCommand", background);
    registerControl("PuckBorderCommand", border);
    puck->layout()->addWidget(background);
    puck->layout()->addWidget(border);
    // The two puck colours have no binding. pickColour changes them in the record directly and
    // redraws the puck.
    connect(background, &QPushButton::clicked, this, [this] { onPuckBackgroundClicked(); });
    connect(border, &QPushButton::clicked, this, [this] { onPuckBorderClicked(); });
    QStringList layouts{"Horizontal", "Vertical"};
    list(misc, "ScreenLayoutList", "Rink Display", layouts, SETUP(ScreenLayout));

    QGroupBox* horizontal = frame(p, "Horizontal Display Options");
    list(horizontal, "PlayerLabelShapeList", "Player Label Shape", {"Rounded", "Square"},
         SETUP(PlayerLabelShape));
    // In GoaliePhotos, SkaterPhotoChoice and PhotoSize, slot 0 belongs to the horizontal display
    // and slot 1 to the vertical one. The digit at the end of the control names follows the same
    // numbering.
    check(horizontal, "GoaliePhotosCheck0", "Goalie Photos", SETUP(GoaliePhotos[0]));
    list(horizontal, "SkaterPhotoList0", "Skater Photos", {"None", "Puck Handler", "All Key Skaters"},
         SETUP(SkaterPhotoChoice[0]));
    list(horizontal, "PhotoSizeList0", "Photo Size", {"Small", "Medium", "Large"}, SETUP(PhotoSize[0]));
    check(horizontal, "DisplayBorderPhotosCheck", "Display Border Photos", SETUP(BorderPhotos))
        ->setToolTip(" Display Player Photos On The Edge Of The Rink ");
    list(horizontal, "HorizontalPlayerLabelsList", "Player Label Text",
         {"Rating", "Initials", "Uniform", "Position", "Name"}, SETUP(HorizontalPlayerLabels));
    QGroupBox* vertical = frame(horizontal, "Vertical Display Options");
    list(vertical, "PhotoSizeList1", "Photo Size", {"Small", "Medium", "Large"}, SETUP(PhotoSize[1]));
    list(vertical, "SkaterPhotoList1", "Skater Photos", {"None", "Puck Handler", "All Key Skaters"},
         SETUP(SkaterPhotoChoice[1]));
    check(vertical, "GoaliePhotosCheck1", "Goalie Photos", SETUP(GoaliePhotos[1]));
    check(vertical, "DisplayUniformCheck", "Display Uniform Numbers (If Available)",
          SETUP(ShowUniformNumbers));
}

void PreferencesWindow::buildGraphicsAndSound() {
    QWidget* p = page("Graphics and Sound");
    QGroupBox* narrator = frame(p, "Narrator");
    check(narrator, "NarratorMasterCheck", "Narrator", SETUP(NarratorOn))
        ->setToolTip(" Master Switch For All Narrator Options ");
    // Starts empty and is filled by ListVoices. It has no plain byte field, so the binding below
    // does the work.
    VoiceList = list(narrator, "VoiceList", "Voice", {}, nullptr);
    bindings_.push_back({[this] {
                             // A voice past the list's end reads as the first; an empty list shows nothing.
                             if (VoiceList->count() == 0) return;
                             if (setup().NarratorVoice > VoiceList->count() - 1) setup().NarratorVoice = 0;
                             VoiceList->setCurrentIndex(setup().NarratorVoice);
                         },
                         [this] {
                             // An empty list has index -1, so saving with no voices listed leaves
                             // the stored voice as it was.
                             if (VoiceList->currentIndex() >= 0)
                                 setup().NarratorVoice = static_cast<std::int16_t>(VoiceList->currentIndex());
                         }});
    scroll(narrator, "NarratorScroll", "Narrator Speed   Fast                            Slow", 20,
           BYTE_FIELD(NarratorRate), false);
    scroll(narrator, "NarratorVolScroll", "Narrator Vol", 100, BYTE_FIELD(NarratorVolume), false);
    list(narrator, "NarratorStartingLineupsList", "Starting Lineups", {"None", "Short", "Long"},
         SETUP(NarratorLineups));
    check(narrator, "NarratorFaceoffsCheck", "Faceoffs", SETUP(NarratorFaceoffs));
    check(narrator, "NarratorTurnoversCheck", "Turnovers", SETUP(NarratorTurnovers));
    check(narrator, "NarratorShotsCheck", "Shots", SETUP(NarratorShots));
    check(narrator, "NarratorFoulsCheck", "Penalties", SETUP(NarratorPenalties));
    check(narrator, "NarratorScoringCheck", "Scoring", SETUP(NarratorScoring));
    check(narrator, "NarratorMiscCheck", "Key Events", SETUP(NarratorKeyEvents))
        ->setToolTip(" Timeouts, Injuries, Possessions, etc. ");
    check(narrator, "NarratorQuarterScoresCheck", "Period Scores", SETUP(NarratorPeriodScores));
    QCheckBox* full = check(narrator, "NarratorFullPbpCheck", "Full PBP", SETUP(NarratorFullPbp));
    full->setToolTip(" Full Play-By-Play ");
    // Connected to clicked, which setChecked does not fire. Loading a record with full
    // play-by-play on therefore leaves the other narrator boxes as they were stored.
    connect(full, &QCheckBox::clicked, this, [this] { onNarratorFullPbpCheckClicked(); });
    check(narrator, "InternetChatCheck", "Internet Chat", SETUP(InternetChat));

    QGroupBox* video = frame(p, "Shot Video");
    check(video, "DisplayShotVideoCheck", "Display Shot Video", SETUP(ShowShotVideo));
    list(video, "VideoDelayListHuman", "Delay Before Viewing Shot  -  Human Coached", videoDelays(),
         SETUP(VideoDelayHuman));
    list(video, "VideoDelayListComputer", "Computer Coached", videoDelays(), SETUP(VideoDelayComputer));
    scroll(video, "ShotSpeedScroll", "Fast        <Puck Speed>        Slow", 30, BYTE_FIELD(ShotSpeed), true,
           "PuckSpeedLabel");
    scroll(video, "VideoPauseScroll", "Short     <Pause After Video>     Long", 50, BYTE_FIELD(VideoPause),
           true, "VideoPauseLabel");

    QGroupBox* sound = frame(p, "Sound");
    QCheckBox* all = check(sound, "SoundCheck", "Sound - All Sounds", SETUP(SoundOn));
    QCheckBox* home =
        check(sound, "GoalSoundEffectsOnlyCheck", "Sound  - Home Goals Only", SETUP(HomeGoalSoundsOnly));
    // Both handlers hang on clicked and not on toggled, so when one of them unticks the other box,
    // that box's handler does not run in turn.
    connect(all, &QCheckBox::clicked, this, [this] { onSoundCheckReleased(); });
    connect(home, &QCheckBox::clicked, this, [this] { onGoalSoundEffectsOnlyCheckReleased(); });
    check(sound, "MuteWhistleSoundEffectCheck", "Mute Whistle Sound Effect", SETUP(MuteWhistle));
    check(sound, "AnthemsCheck", "National Anthem", SETUP(NationalAnthem));
    scroll(sound, "SoundVolScroll", "Sound Volume", 100, BYTE_FIELD(SoundVolume), false);
    scroll(sound, "BackgroundCrowdVolumeScroll", "Background Crowd Volume", 100, BYTE_FIELD(CrowdVolume),
           false);
    scroll(sound, "StoppageTimeoutVolumeScroll", "Stoppage\\Timeout Volume", 100, BYTE_FIELD(StoppageVolume),
           false);
    list(sound, "GoalMusicList", "Home Goal Music  Length", secondsList("None", 120), SETUP(GoalMusic))
        ->setToolTip(" Duration Of Goal Music. ");
    scroll(sound, "GoalMusicVolScroll", "Volume", 100, BYTE_FIELD(GoalMusicVolume), false);
    auto* custom = new QPushButton("Custom Sounds", sound);
    registerControl("CustomSoundsCommand", custom);
    sound->layout()->addWidget(custom);
    connect(custom, &QPushButton::clicked, this, [this] { onCustomSoundsClicked(); });

    QGroupBox* chalk = frame(p, "Horizontal Ice Chalkboard Options");
    list(chalk, "SkaterMoveStyleList", "Skater Move Display Style",
         {"Full Skate", "Quick Track", "Automatic Display"}, SETUP(SkaterMoveStyle));
    scroll(chalk, "SkaterSpeedScroll", "Fast  <Skater Move Speed>   Slow", 50, BYTE_FIELD(SkaterSpeed), true,
           "SkaterSpeedLabel");
    check(chalk, "GoalCelebrationCheck", "Goal Celebration Displays", SETUP(GoalCelebration));
    check(chalk, "TurnoverIconCheck", "Turnover Icon", SETUP(ShowTurnoverIcon));
    check(chalk, "FaceoffDisplaysCheck", "Faceoff Displays", SETUP(FaceoffDisplays));
    check(chalk, "FightDisplayCheck", "Fight Displays", SETUP(FightDisplays));
    check(chalk, "PenaltyGuysLeavingIceCheck", "Penalized Players Leaving The Ice", SETUP(PenaltyLeavingIce));
}

void PreferencesWindow::buildReports() {
    QWidget* p = page("Reports");
    QGroupBox* reports = frame(p, "Reports");
    list(reports, "StandingsTeamNameList", "Standings Team Name", {"City", "Nickname"},
         SETUP(StandingsTeamName));
    // The two report styles are stored by their own clicks.
    QComboBox* style = list(reports, "ReportStyleList", "", {"Traditional", "Document", "Html"}, nullptr);
    // Stores the choice as soon as it is made, so SaveSettings has nothing to do for this list.
    connect(style, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { setup().ReportOutput = static_cast<std::uint8_t>(i); });
    // The list has indexes 0 to 2. A stored value of 3 or more shows as a blank list through index
    // -1, and stays in the record until the user picks an entry. The save function is left empty,
    // which SaveSettings allows for.
    bindings_.push_back(
        {[this, style] { style->setCurrentIndex(setup().ReportOutput <= 2 ? setup().ReportOutput : -1); },
         {}});
    QGroupBox* box = frame(p, "Box Score Format");
    list(box, "BoxscoreTypeList", "Box Score Type", {"Basic", "Expanded"}, SETUP(BoxScoreFormat[0]));
    list(box, "BoxScoreSortList", "Box Score Sort", {"Position + TOI", "TOI"}, SETUP(BoxScoreFormat[1]));
    QComboBox* boxStyle = list(box, "BoxReportStyleList", "", {"Traditional", "Document", "Html"}, nullptr);
    connect(boxStyle, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { setup().BoxScoreOutput = static_cast<std::uint8_t>(i); });
    // Works like the report style above: it shows values 0 to 2, shows anything higher as blank,
    // and has nothing to save.
    bindings_.push_back({[this, boxStyle] {
                             boxStyle->setCurrentIndex(setup().BoxScoreOutput <= 2 ? setup().BoxScoreOutput
                                                                                   : -1);
                         },
                         {}});
    QGroupBox* name = frame(p, "Screen Name");
    name->layout()->addWidget(new QLabel("Internet and export game name.", name));
    ScreenNameText = new QLineEdit(name);
    registerControl("ScreenNameText", ScreenNameText);
    name->layout()->addWidget(ScreenNameText);
    // textChanged also fires when the program sets the text, so a name loaded by the binding is
    // coloured too. Spaces at the ends and letter case are ignored: " MyName " counts as the
    // default.
    connect(ScreenNameText, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The default name is shown in red until the user picks one.
        const bool unset = t.trimmed().toUpper() == "MYNAME";
        ScreenNameText->setStyleSheet(unset ? "background: red;" : "background: white;");
    });
    bindings_.push_back(textBinding(
        ScreenNameText, [this]() -> std::string& { return setup().ScreenName; }, 20, TextRule::Name,
        "Screen Name"));
}

// Builds the row for one game: two coach frames, neutral ice, zoom and Ok, with the game folder
// below. `parent` must already have a layout. None of these controls has a binding; onActivated
// fills them, and the click handlers read them.
void PreferencesWindow::buildGameSetup(QWidget* parent) {
    auto* row = new QHBoxLayout;
    // Side 1 is the visitor and side 2 the home team. The same numbers index SideTeam, SideControl
    // and the arrays filled here.
    for (int side = 1; side <= 2; ++side) {
        auto* f = new QGroupBox(side == 1 ? "Visitor" : "Home", parent);
        registerControl("CoachFrame" + std::to_string(side), f);
        CoachFrame[static_cast<std::size_t>(side)] = f;
        auto* l = new QVBoxLayout(f);
        TeamLabel[static_cast<std::size_t>(side)] = new QLabel(f);
        // A team's name is shown as it is stored, markup characters and all.
        TeamLabel[static_cast<std::size_t>(side)]->setTextFormat(Qt::PlainText);
        // Radio buttons exclude one another within the same parent. Giving each side its own group
        // box lets the visitor be human while the home team is played by the computer.
        HumanOption[static_cast<std::size_t>(side)] = new QRadioButton("Human", f);
        ComputerOption[static_cast<std::size_t>(side)] = new QRadioButton("Computer", f);
        registerControl("HumanOption" + std::to_string(side), HumanOption[static_cast<std::size_t>(side)]);
        registerControl("ComputerOption" + std::to_string(side),
                        ComputerOption[static_cast<std::size_t>(side)]);
        l->addWidget(TeamLabel[static_cast<std::size_t>(side)]);
        l->addWidget(HumanOption[static_cast<std::size_t>(side)]);
        l->addWidget(ComputerOption[static_cast<std::size_t>(side)]);
        row->addWidget(f);
    }
    NeutralCheck = new QCheckBox("Play This Game On Neutral Ice", parent);
    registerControl("NeutralCheck", NeutralCheck);
    row->addWidget(NeutralCheck);
    auto* zoom = new QGroupBox("Zoom", parent);
    registerControl("ZoomFrame", zoom);
    auto* zl = new QVBoxLayout(zoom);
    // Index 1 is "No" and 2 is "Yes", the numbers that onZoomOptionClicked receives.
    ZoomOption[1] = new QRadioButton("No", zoom);
    ZoomOption[2] = new QRadioButton("Yes", zoom);
    ZoomList = new QComboBox(zoom);
    registerControl("ZoomList", ZoomList);
    zl->addWidget(ZoomOption[1]);
    zl->addWidget(ZoomOption[2]);
    zl->addWidget(ZoomList);
    row->addWidget(zoom);
    connect(ZoomOption[1], &QRadioButton::clicked, this, [this] { onZoomOptionClicked(1); });
    connect(ZoomOption[2], &QRadioButton::clicked, this, [this] { onZoomOptionClicked(2); });
    connect(ZoomList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onZoomListClicked(i); });
    auto* ok = new QPushButton("&Ok", parent);
    registerControl("SaveGameSetupCommand", ok);
    connect(ok, &QPushButton::clicked, this, [this] { onSaveGameSetupClicked(); });
    row->addWidget(ok);
    GameFolderLabel = new QLabel(parent);
    registerControl("GameFolderLabel", GameFolderLabel);
    parent->layout()->addItem(row);
    parent->layout()->addWidget(GameFolderLabel);
}

// Replaces the whole list. Adding the first entry to an empty combo box makes it the current one,
// so call this before onActivated; otherwise the first voice stays selected and a save would store
// it in place of the user's choice.
void PreferencesWindow::ListVoices(const std::vector<std::string>& voices) {
    VoiceList->clear();
    for (const std::string& voice : voices) VoiceList->addItem(platform::qt::fromProgramText(voice));
}

// Brings the window in line with the record and the game. The order matters: the record and rules
// are reloaded first, then bad values are corrected, then the bindings show them. It also clears
// the finished-game and rink-picture flags and drops an earlier zoom choice.
void PreferencesWindow::onActivated() {
    GameFolderLabel->setText("Game Folder: " +
                             platform::qt::fromProgramText(session_.program.Folders.ProgramFolder.string()));
    game_.GameFinished = false;
    game_.RinkPictureLoaded = false;
    if (hooks_.loadSetup) hooks_.loadSetup();
    const bool inGame = sides_.GameInProgress;
    // Must come before the neutral ice rule is read further down, so that the check uses the
    // reloaded rules.
    if (inGame && hooks_.reloadRules) hooks_.reloadRules();

    core::SetupRecord& s = setup();
    if (s.TeamColorPbp > 1) s.TeamColorPbp = 1;
    // Scroll bars: a stored value outside the bar reads as 0.
    for (auto& [bar, field] : scrolls_) {
        const std::string name = bar->objectName().toStdString();
        // These four fields go to 0 when out of range, not to the nearest end: a play speed of 75
        // on a bar of 50 becomes 0. For the other bars QScrollBar limits what is shown, so a
        // narrator speed of 35 appears as 20, and 20 is then what a save writes.
        const bool corrected = name == "PBPscroll" || name == "PBPdelayscroll" || name == "ShotSpeedScroll" ||
                               name == "VideoPauseScroll";
        const int v = field.get(s);
        if (corrected && (v > bar->maximum() || v < 0)) field.set(s, 0);
    }
    // Runs after the corrections above, so the controls show the repaired values.
    for (Binding& b : bindings_) b.show();
    if (s.PbpLength == 1) PBPOption[1]->setChecked(true);
    if (s.PbpLength == 2) PBPOption[2]->setChecked(true);
    // The labels are set by hand because the immediate bars load with their signals blocked, and
    // their valueChanged handler therefore never wrote the text.
    get<QLabel>("PlaySpeedLabel")->setText(QString::number(s.PbpSpeed));
    get<QLabel>("PbpPauseLabel")->setText(QString::number(s.PbpPause));
    get<QLabel>("PuckSpeedLabel")->setText(QString::number(s.ShotSpeed));
    get<QLabel>("VideoPauseLabel")->setText(QString::number(s.VideoPause));
    get<QLabel>("SkaterSpeedLabel")->setText(QString::number(s.SkaterSpeed));
    drawPuck();

    if (!inGame) {
        NeutralCheck->hide();
        CoachFrame[1]->hide();
        CoachFrame[2]->hide();
    } else {
        game_.NeutralIce = NeutralCheck->isChecked() ? "Y" : "N";
        // The league rule overrides the box: it is ticked and the game state set to "Y", whatever
        // the user chose before.
        if (session_.league.Rules.LeagueRules.AllGamesNeutralIce == 1) {
            NeutralCheck->setChecked(true);
            game_.NeutralIce = "Y";
        }
        NeutralCheck->show();
        // Neutral ice can be changed until the first play has run; after that the box is shown but
        // locked.
        NeutralCheck->setEnabled(!sides_.FirstPlayRun);
        CoachFrame[1]->show();
        CoachFrame[2]->show();
    }
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        showTeam(*TeamLabel[i], sides_.SideTeam[i], inGame);
        (sides_.SideControl[i] == "C" ? ComputerOption[i] : HumanOption[i])->setChecked(true);
        // Disabling the frame also disables the radio buttons inside it, so in a network game
        // neither side's coach can be changed here, whatever the next two lines set.
        CoachFrame[i]->setEnabled(!(game_.NetClient || game_.NetHost));
        HumanOption[i]->setEnabled(game_.NetLocalSide == 0);
        ComputerOption[i]->setEnabled(game_.NetLocalSide == 0);
    }
    ZoomList->clear();
    for (const char* item : kZoomItems) ZoomList->addItem(item);
    ZoomOption[1]->setChecked(true);
    // setChecked does not fire clicked, so the handler is called by hand. It clears the zoom
    // target and disables the zoom list.
    onZoomOptionClicked(1);
    ZoomOption[1]->setEnabled(inGame);
    ZoomOption[2]->setEnabled(inGame);
    control("ZoomFrame")->setEnabled(!game_.ZoomBlocked && !game_.NetClient);
}

// Returns false, with no save function run, when a box is refused. All boxes are tested before the
// first save, so a refusal cannot leave half of the bound settings written.
bool PreferencesWindow::SaveSettings() {
    if (!BoxesAccepted(this, bindings_)) return false;
    for (Binding& b : bindings_)
        if (b.save) b.save();
    // Anything but a ticked "Short" is stored as 2, including the case where neither button was
    // ticked because the stored length was neither 1 nor 2.
    setup().PbpLength = PBPOption[1]->isChecked() ? 1 : 2;
    if (hooks_.saveSetup) hooks_.saveSetup();
    return true;
}

// The team's name on its home colours; during a game also in the font of its game plan.
void PreferencesWindow::showTeam(QLabel& label, int team, bool inGame) {
    QFont font = this->font();
    // Team data comes from gameTeams when that is set, and otherwise from the session's league.
    const core::League& league = gameTeams != nullptr ? *gameTeams : session_.league;
    // Teams are numbered from 1, and slot 0 is not accepted as a team: with 31 slots, 1 to 30 are
    // valid. For any other number the label is cleared, so that an earlier team's name and colours
    // do not remain.
    if (team < 1 || team >= static_cast<int>(league.Teams.size())) {
        label.setText({});
        label.setStyleSheet({});
        label.setFont(font);
        return;
    }
    const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
    label.setText(fromRecordText(platform::TrimSpaces(t.City)));
    label.setStyleSheet(platform::qt::colourStyle(t.HomeForeColor, t.HomeBackColor));
    // Plans has its own length and is tested separately from Teams. With no plan or an empty font
    // name the label keeps the window's font, because `font` starts from that on each call.
    if (inGame && static_cast<std::size_t>(team) < league.Plans.size()) {
        const std::string family =
            platform::TrimSpaces(league.Plans[static_cast<std::size_t>(team)].TeamFont);
        if (!family.empty()) font.setFamily(fromRecordText(family));
    }
    label.setFont(font);
}

// Ends the window by saving the settings and handing the game its choices. The steps depend on one
// another: settings are saved before fast mode is decided, and the sides are stored before
// prepareGame runs.
void PreferencesWindow::onSaveGameSetupClicked() {
    // A refused box keeps the window open on it, before anything of the game is set.
    if (!BoxesAccepted(this, bindings_)) return;
    if (hooks_.newsRefresh) hooks_.newsRefresh();
    SaveSettings();
    if (game_.ZoomTarget != kZoomNone && hooks_.prepareZoom) hooks_.prepareZoom();
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        sides_.SideControl[i] = ComputerOption[i]->isChecked() ? "C" : "H";
    }
    // Preparation belongs to a game that has started but has not yet run its first play; reopening
    // the window later in the game skips it.
    if (sides_.GameInProgress && !sides_.FirstPlayRun && hooks_.prepareGame) hooks_.prepareGame();
    // Reads SideControl and ViewComputerPlays from what was just stored, so this cannot move above
    // SaveSettings or the loop over the sides.
    game_.FastMode = DecideFastMode(sides_.SideControl[1], sides_.SideControl[2], setup().ViewComputerPlays,
                                    game_.ZoomTarget)
                         ? 1
                         : 0;
    if (hooks_.saveSetup) hooks_.saveSetup();
    // A host picks the remote side before the first play, or once after resuming a game. Clearing
    // ResumedGame after a successful choice keeps a later Ok in the same game from asking again. A
    // missing hook counts as no choice.
    if (game_.NetHost && (!sides_.FirstPlayRun || game_.ResumedGame)) {
        // Without an opponent's side there is no network game: the host stays here and may
        // press "&Ok" again.
        if (!hooks_.chooseRemoteSide || !hooks_.chooseRemoteSide()) {
            platform::qt::dialogs().beep();
            return;
        }
        game_.ResumedGame = false;
    }
    game_.NeutralIce = NeutralCheck->isChecked() ? "Y" : "N";
    if (hooks_.reloadRules) hooks_.reloadRules();
    if (sides_.GameInProgress) {
        // Keeps a copy of both sides' control as confirmed for this game.
        sides_.SavedSideControl[1] = sides_.SideControl[1];
        sides_.SavedSideControl[2] = sides_.SideControl[2];
    }
    // Runs after sides, fast mode, zoom and ice are settled, since it receives the game state that
    // holds them.
    if (hooks_.armGameScreen) hooks_.armGameScreen(game_);
    hide();
    accept();
}

// QDialog sends both Esc and the window's close button here. During a game they are ignored, so
// the window is left through Ok and the game gets its setup steps.
void PreferencesWindow::reject() {
    if (sides_.GameInProgress) return;
    QDialog::reject();
}

// "No" drops the target at once. "Yes" only unlocks the list; the target is set when the user
// picks an entry in onZoomListClicked.
void PreferencesWindow::onZoomOptionClicked(int index) {
    if (index == 1) {
        game_.ZoomTarget = kZoomNone;
        ZoomList->setEnabled(false);
    } else {
        ZoomList->setEnabled(true);
    }
}

void PreferencesWindow::onZoomListClicked(int index) {
    if (index < 0) return;
    const std::string item = ZoomList->itemText(index).toStdString();
    game_.ZoomTarget = item;
    // Whether a zoom point is valid depends on the current period, the seconds left and whether
    // play has begun. A refused choice is taken back to no zoom before the message appears, though
    // the list still shows the entry.
    if (!ZoomChoiceValid(item, game_.CurrentPeriod, game_.PeriodSecondsLeft, sides_.FirstPlayRun)) {
        game_.ZoomTarget = kZoomNone;
        platform::qt::dialogs().message(this, "Invalid Zoom Choice!", "Invalid Zoom Choice!");
    }
}

// Keeps "All Sounds" and "Home Goals Only" from both being ticked by the user. Unticking one does
// not tick the other, so both may be off.
void PreferencesWindow::onSoundCheckReleased() {
    if (get<QCheckBox>("SoundCheck")->isChecked())
        get<QCheckBox>("GoalSoundEffectsOnlyCheck")->setChecked(false);
}

void PreferencesWindow::onGoalSoundEffectsOnlyCheckReleased() {
    if (get<QCheckBox>("GoalSoundEffectsOnlyCheck")->isChecked())
        get<QCheckBox>("SoundCheck")->setChecked(false);
}

void PreferencesWindow::onNarratorFullPbpCheckClicked() {
    if (!get<QCheckBox>("NarratorFullPbpCheck")->isChecked()) return;
    // Ticking full play-by-play clears these five boxes; unticking it does not bring them back.
    // Faceoffs, shots and starting lineups are left alone.
    for (const char* name : {"NarratorScoringCheck", "NarratorFoulsCheck", "NarratorMiscCheck",
                             "NarratorQuarterScoresCheck", "NarratorTurnoversCheck"})
        get<QCheckBox>(name)->setChecked(false);
}

void PreferencesWindow::onPuckSizeListClicked(int index) {
    if (index < 0) return;
    // Written at once because drawPuck reads the size from the record. Index 0 is stored as 1 and
    // index 9 as 10.
    setup().PuckSize = static_cast<std::uint8_t>(index + 1);
    drawPuck();
}

// Shows the colour dialog on `colour` and stores the choice; a cancel keeps the colour.
void PreferencesWindow::pickColour(std::int32_t& colour) {
    if (hooks_.chooseColour) {
        // When the hook is set it takes the place of Qt's dialog. An empty result means the colour
        // is kept.
        const std::optional<std::int32_t> chosen = hooks_.chooseColour(colour);
        colour = chosen.value_or(colour);
    } else {
        const QColor c = QColorDialog::getColor(platform::qt::toQColor(colour), this);
        // QColorDialog returns an invalid colour when it is cancelled, which is how a cancel is
        // told apart from choosing black.
        if (c.isValid()) colour = platform::qt::fromQColor(c);
    }
    drawPuck();
}

void PreferencesWindow::onPuckBackgroundClicked() { pickColour(setup().PuckBackColor); }

void PreferencesWindow::onPuckBorderClicked() { pickColour(setup().PuckBorderColor); }

void PreferencesWindow::onCustomSoundsClicked() {
    // The settings are saved before the custom sounds open; a refused box stops here and leaves
    // that window closed.
    if (!SaveSettings()) return;
    if (hooks_.openCustomSounds) hooks_.openCustomSounds();
}

// Redraws the sample puck from the record, not from the controls, so callers must store a new size
// or colour first.
void PreferencesWindow::drawPuck() {
    const int size = setup().PuckSize;
    // Worked out in twips, 33 for each size step plus 60. Size 1 gives 93 twips, or 6 pixels after
    // the division drops the remainder; size 10 gives 390 twips, or 26 pixels.
    const int twips = size * 330 / 10 + 60;
    const int px = std::max(1, twips / kTwipsPerPixel);
    PuckShape->setFixedSize(px, px);
    // The lowest byte is red, the next green and the third blue, so 0x0000FF gives rgb(255,0,0)
    // and 0xFF0000 gives rgb(0,0,255).
    auto rgb = [](std::int32_t c) {
        return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
    };
    // The selector matches by object name, so the frame must be named PuckShape for the style to
    // apply. A radius of half the width makes the square frame round: 13 pixels for a puck of 26.
    PuckShape->setStyleSheet(
        QString("QFrame#PuckShape { background: %1; border: 2px solid %2; border-radius: %3px; }")
            .arg(rgb(setup().PuckBackColor))
            .arg(rgb(setup().PuckBorderColor))
            .arg(px / 2));
}

}  // namespace settings::ui
