#pragma once
// What the decision loop and the presenter's bookkeeping keep for one game: per-game flags of
// the game start, the decision bookkeeping, the input guard's state, the film and the game's
// play-by-play report. A member of the per-game groups, so preparing a game resets all of it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/teamload/GameSides.h"
#include "engine/game/GameWords.h"

namespace engine {

inline constexpr int kFilmFrameLineCount = 30;   // play-by-play lines one film frame holds
inline constexpr int kFilmFrameCapacity = 500;   // frames the film file takes
inline constexpr int kPbpReportCapacity = 1000;  // lines of the game's play-by-play report
inline constexpr int kShootoutRounds = 50;       // rounds the shootout grid keeps

inline constexpr int kFilmLineWidth = 60;  // characters of a line the film file keeps

// One recorded play of the game film. Its lines (blanks trimmed, cut to the film file's width)
// lie one after another in the film's text rather than in 30 fixed-width lines, most of which
// a play leaves empty; FilmLine gives one back.
struct FilmFrame {
    std::array<char, 15> VisitorName{};
    std::array<char, 15> HomeName{};
    std::uint8_t Period = 0;
    std::int16_t SecondsLeft = 0;
    std::array<std::uint8_t, 2> Scores{};
    std::uint8_t LineCount = 0;
    std::uint8_t Marker = 0;  // 99 once written
    std::array<std::uint8_t, kFilmFrameLineCount> LineSides{};
    std::uint32_t TextStart = 0;  // where its lines begin in the film's text
    std::array<std::uint8_t, kFilmFrameLineCount> LineLengths{};
};

struct ControlState {
    // --- the game start: each happens once per game ---
    core::PerSide<int> AnthemPlayed{};
    bool StartingLineupsShown = false;
    bool StartingLineupsAnnounced = false;
    core::PerSide<int> PregameRosterShown{};  // the human side's roster was shown before play
    bool NetClientScreenDrawn = false;

    // --- decision bookkeeping ---
    int PlayCallOption = 0;                   // option number of a pressed button or number key
    int PlayCallButton = 0;                   // 0: the computer made the call, no button was pressed
    int PlayCallListChoice = 0;               // entry 1..6 of the play-call list chosen
    int LinesPanelSide = 1;                   // side whose lines the line grids show
    Word ContinueBoxSituation = Word::Empty;  // the play kept aside while the continue box is open
    Word ContinueBoxCall = Word::Empty;
    int ContinueBoxSide = 0;  // the side whose call waits there: the other side answers the box
    // The deciding side had changed players when its decision was set up (the panel then asks
    // it to confirm the change); a change the user makes at the decision leaves the prompt be.
    bool PromptLineChange = false;
    Word LastFaceoffSituation = Word::Empty;
    Word NetPlayCallWord = Word::Empty;  // the call a network client hands to the host
    // The offensive-zone and shooter buttons the decision leaves enabled: every play starts
    // with all of them on, and a human side's zone or shooter decision draws which stay on.
    bool ClearAllowed = true;
    bool PassAllowed = true;  // "8-Pass/Cycle"
    bool ShootAllowed = true;
    bool RetreatAllowed = true;
    bool ShooterPassAllowed = true;  // the shooter's "3-Pass"
    int ShotPreviewPercent = -1;     // the shot-on-goal chance on "7-Shoot"; -1: none shown
    int ShotBand = -1;               // the shooter's shot-on-goal band, 0 "0-10%" .. 4 "40+%"; -1: none drawn
    // The league lets the user pick the zone's calls; without it the zone offers only "Continue".
    bool ZoneCallsOffered = true;
    // The decision point is asked again after the preferences window closed: a user's decision
    // is not taken from him then. Cleared by the decision it answers.
    bool ReturningFromSetup = false;

    // --- the input guard ---
    bool Paused = false;         // play stopped (the pause button is up)
    bool StartPressed = false;   // the user pressed "Start" of a watched computer game
    bool PresenterBusy = false;  // a play is being presented
    bool PlayShowing = false;
    // A headless game keeps fast mode for every play, not only from the presenter's switch on.
    bool FastModeHeld = false;

    // --- the loop: how deep decisions run inside one another, and how many ran ---
    int DecisionDepth = 0;
    int MaxDecisionDepth = 0;
    int DecisionsRun = 0;
    int BeepCount = 0;  // refused choices that only beep

    // --- the film and the play trace (every play that reaches the recorder) ---
    std::vector<FilmFrame> FilmFrames;  // frames 1..n at index 0..n-1, at most kFilmFrameCapacity
    std::string FilmText;               // the frames' lines, one after another
    int FilmOverflows = 0;              // frames that found the film full and rewrote its last frame
    std::string PlayTraceSummary;

    // --- the game's play-by-play report (plays shown on screen) ---
    std::array<std::string, kPbpReportCapacity + 1> GamePbpReportLines;
    int GamePbpReportCount = 0;
    int PbpReportOverflows = 0;

    // --- the shootout grid ---
    std::array<std::array<std::string, 3>, kShootoutRounds + 1> ShootoutLines;
    std::array<std::array<char, 3>, kShootoutRounds + 1> ShootoutResults{};
    int WinningGoalieSlot = 0;  // the goalies of record while the shootout is not level
    int LosingGoalieSlot = 0;
    // The computer's shooter waits on the continue panel for the other side's human to press
    // "1-Continue" (a shootout attempt or a penalty shot).
    bool ShootoutContinueShown = false;

    // --- the end of the game ---
    std::array<int, 4> StarSides{};  // [star 1..3]: side and roster slot, 0 when no player earned it
    std::array<int, 4> StarSlots{};
};

// Line n (0..29) of a film frame as the film file keeps it, without blanks at either end.
inline std::string_view FilmLine(const ControlState& c, const FilmFrame& f, int n) {
    if (n < 0 || n >= kFilmFrameLineCount) return {};
    std::size_t start = f.TextStart;
    for (int k = 0; k < n; ++k) start += f.LineLengths[static_cast<std::size_t>(k)];
    const std::size_t length = f.LineLengths[static_cast<std::size_t>(n)];
    if (start + length > c.FilmText.size()) return {};
    return std::string_view(c.FilmText).substr(start, length);
}

}  // namespace engine
