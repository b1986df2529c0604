#pragma once
// The manual-entry panel of the game window as plain data: the user states a play's result, its
// players and its time instead of letting the dice decide. The window paints this state and
// hands every click to the routines here; they keep the lists' selections, fill the lists a
// result depends on, decide whether GO may post, and work the panel's clock and time box.
//
// Controls are addressed by the panel's own numbers: list, label and combo n (0..40), so the
// penalty kind box of on-ice position p of the side with the puck (k = 1) or the other side
// (k = 2) is combo 20 + 10 (k - 1) + p.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game/GameContext.h"

namespace gamescreen {

inline constexpr int kMeControls = 41;  // elements 0..40 of each array
inline constexpr int kMeResultList = 1, kMeLocationList = 2, kMePuckList = 3, kMeSecondList = 4;
inline constexpr int kMePossessionList = 11, kMeOffenseFightList = 12, kMeDefenseFightList = 13;
inline constexpr std::uint32_t kMeRed = 0x0000FF, kMeGreen = 0x00FF00;  // Windows colour values

// The results outside a faceoff, by their row in the result list.
enum MeResultRow : int {
    kMeGoal,
    kMeSave,
    kMeMiss,
    kMeBlock,
    kMeGive,
    kMeTake,
    kMeHit,
    kMeLost,
    kMeClear,
    kMeIcing,
    kMeOffsides,
    kMePenalty,
    kMeFight,
    kMeInjury
};
inline constexpr std::array<const char*, 14> kMeResultTexts = {
    "Goal", "Save",  "Miss",  "Block",    "Give",    "Take",  "Hit",
    "Lost", "Clear", "Icing", "Offsides", "Penalty", "Fight", "Injury"};
// A result the user states, as the panel and the posting work with it; its text stays in the list.
enum class MeResult {
    None,
    Goal,
    Save,
    Miss,
    Block,
    Give,
    Take,
    Hit,
    Lost,
    Clear,
    Icing,
    Offsides,
    Penalty,
    Fight,
    Injury
};
// The result a row's text names (any case, blanks around it); None for anything else.
MeResult MeResultOf(const std::string& text);

// The penalty kind boxes' items; the index is the kind the engine reads (0 none).
inline constexpr std::array<const char*, 7> kMePenaltyKinds = {
    "--------------------", "Minor", "Major", "Dbl Minor", "Minor + M", "Major + M", "Major + G"};
inline constexpr const char* kMeEmptyRow = "--------------------";

// One list box: its rows, which are chosen (any number), the current row (-1 none).
struct MeList {
    std::vector<std::string> items;
    std::vector<bool> chosen;
    int current = -1;
    bool visible = false;
    bool enabled = true;

    void clear() {
        items.clear();
        chosen.clear();
        current = -1;
    }
    void add(std::string text) {
        items.push_back(std::move(text));
        chosen.push_back(false);
    }
    bool isChosen(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < chosen.size() &&
               chosen[static_cast<std::size_t>(row)];
    }
    void choose(int row, bool on) {
        if (row >= 0 && static_cast<std::size_t>(row) < chosen.size())
            chosen[static_cast<std::size_t>(row)] = on;
    }
    int countChosen(int first, int last) const {
        int n = 0;
        for (int r = first; r <= last; ++r) n += isChosen(r) ? 1 : 0;
        return n;
    }
    const std::string& currentText() const;
};

struct MeLabel {
    std::string caption;
    bool visible = false;
    std::uint32_t fore = 0xFFFFFF;  // Windows colour values
    std::uint32_t back = 0x000000;
};

struct MeCombo {
    int index = -1;  // the chosen kind (kMePenaltyKinds), -1 none chosen yet
    bool visible = false;
    bool enabled = false;
};

// GO's three faces: red "GO" (not ready), red "Lines!" (a lineup is invalid), green "GO!".
enum class MeGoFace { NotReady, Lines, Ready };

struct ManualEntryPanelState {
    std::array<MeList, kMeControls> List{};
    std::array<MeLabel, kMeControls> Label{};
    std::array<MeCombo, kMeControls> Combo{};
    MeGoFace go = MeGoFace::NotReady;
    // GO as a readiness check last laid it out (0.17 of the panel's width) rather than as a build
    // did (0.175): any check, passing or not, sets it.
    bool goLaidOutByCheck = false;
    bool visible = false;  // the panel over the play-call area
    std::string timeText;  // the time box
    bool delayedPenalty = false;
    bool delayedPenaltyVisible = true;
    std::array<std::string, 8> commandCaptions{};  // GO, Reset, Ln- x2, E- x2, "-n", "+n"

    // The pending entry (reset by every build).
    std::string ManualEntryChoice;
    bool ManualEntryTimeUnchanged = true;  // the time box shows the league's default
    int ManualEntryPossession = 0;
    int FightPairs = 0;
    int LineupCheckSide = 0;
    // The side whose lines "Ln-" put on the line lists (0: the side with the puck).
    int ManualEntrySide = 0;
    // The shootout panel's own entry list (list 99): row 0 "Goal", row 1 "Save".
    MeList ShootoutList;

    // The log of the last posting, lines 1..50 with their sides.
    std::array<std::string, 51> ManualEntryLogLines{};
    std::array<int, 51> ManualEntryLogSides{};
    int ManualEntryLogCount = 0;
    bool ManualEntryLogPending = false;  // posted, not yet shown

    std::string goCaption() const {
        return go == MeGoFace::Ready ? "GO!" : (go == MeGoFace::Lines ? "Lines!" : "GO");
    }
    std::uint32_t goColour() const { return go == MeGoFace::Ready ? kMeGreen : kMeRed; }
};

// What the panel asks of the user: the system beep and the Yes/No questions.
struct ManualEntryUser {
    std::function<void()> beep;
    std::function<bool(const std::string& question)> ask;  // Yes = true
    std::function<void(const std::string& text)> tell;     // an OK box, the text its own title
    void Beep() const {
        if (beep) beep();
    }
    bool Ask(const std::string& q) const { return ask ? ask(q) : true; }
    void Tell(const std::string& t) const {
        if (tell) tell(t);
    }
};

// A player row of a list: the position code right-aligned in two characters, a blank and the
// stored short name; 20 hyphens for an empty position. A name row is the short name alone.
std::string ManualEntryPositionRow(const engine::Game& g, int side, int position);
std::string ManualEntryNameRow(const engine::Game& g, int side, int position);

// The seconds the panel's clock buttons step (the league's "-" and "+" steps, 1..59).
int ClockMinusSeconds(const core::RulesRecord& rules);
int ClockPlusSeconds(const core::RulesRecord& rules);

// Rebuilds the panel for a new entry: every choice dropped, the result list filled for the
// situation, GO red. In a shootout the panel is hidden and nothing is built.
void BuildManualEntryPanel(ManualEntryPanelState& panel, const engine::GameContext& ctx);

// A click on list `list` at row `row`: the row is toggled and becomes current, then the lists the
// result depends on are filled and the entry re-checked. List 99 (the shootout's) is ignored.
void ClickManualEntryList(ManualEntryPanelState& panel, engine::GameContext& ctx, int list, int row,
                          const ManualEntryUser& user);
// The work after a list click (the toggle already made).
void FillManualEntryLists(ManualEntryPanelState& panel, engine::GameContext& ctx, int list, int row,
                          const ManualEntryUser& user);

// Whether the entry is complete and both lineups valid; sets GO's face, the possession and the
// fight size.
void CheckManualEntryReady(ManualEntryPanelState& panel, engine::GameContext& ctx);
void ShowManualEntryPossession(ManualEntryPanelState& panel, const engine::GameContext& ctx);

// --- the game window's own controls round the panel ---

// "ME:" switch: on builds and shows the panel and makes both sides human-coached, off hides it;
// in a shootout it only hides the panel.
void SwitchManualEntry(ManualEntryPanelState& panel, engine::GameContext& ctx);
// The clock steps: "-" runs the clock down by the step (at most the seconds left); "+" puts the
// step back unless that passes the period's length, when it beeps and returns false.
void ManualEntryClockMinus(engine::GameContext& ctx);
bool ManualEntryClockPlus(engine::GameContext& ctx, const ManualEntryUser& user);
// The time box changed: a value not above 0 is blanked, one above the seconds left becomes
// them (with a beep); then the entry is re-checked.
void ManualEntryTimeChanged(ManualEntryPanelState& panel, engine::GameContext& ctx, const std::string& text,
                            const ManualEntryUser& user);
// A penalty kind chosen in combo `n`: a kind the league does not use is refused ("Not allowed
// in league rules!") and the combo shows the dashes again; then the entry is re-checked.
void ManualEntryComboChosen(ManualEntryPanelState& panel, engine::GameContext& ctx, int n, int item,
                            const ManualEntryUser& user);
// "Dly Pen" ticked or cleared.
void ManualEntryDelayedPenaltyClicked(ManualEntryPanelState& panel, bool ticked);
// Line changes are locked while the play runs on: a rush, a shooter's decision, a shootout.
bool ManualEntryLinesLocked(const engine::Game& g);
// The side whose lines the line lists show: the one "Ln-" chose while the panel is up, else the
// side with the puck.
int ManualEntryLinesSide(const ManualEntryPanelState& panel, const engine::Game& g);
// "Ln-" for side 1 or 2: when the lines are locked the user is asked first and No changes
// nothing; otherwise the line lists turn to that side. Whether they did.
bool ManualEntryShowLines(ManualEntryPanelState& panel, const engine::GameContext& ctx, int side,
                          const ManualEntryUser& user);

// The shootout's entry list, filled while manual entry is on and a shootout decision is open.
void FillManualEntryShootoutList(ManualEntryPanelState& panel, const engine::Game& g);
// The shootout's "Shoot" with manual entry on: exactly one of "Goal" and "Save" must be chosen,
// else "You must select a play result!" and false. True hands the choice to the engine.
bool ManualEntryShootoutReady(ManualEntryPanelState& panel, engine::GameContext& ctx,
                              const ManualEntryUser& user);
// An attempt taken by key or by "1-Continue", which ask nothing: "Goal" chosen is a goal,
// anything else a miss. The list is emptied for the next attempt.
void ManualEntryShootoutTaken(ManualEntryPanelState& panel, engine::GameContext& ctx);

// GO: both lineups checked, then the entry posted. False (GO red, nothing posted) when a lineup
// is invalid.
bool ManualEntryGo(ManualEntryPanelState& panel, engine::GameContext& ctx);

}  // namespace gamescreen
