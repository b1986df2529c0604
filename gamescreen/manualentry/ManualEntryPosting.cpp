/*
 * Turns a finished manual entry into the engine's inputs and runs the play on them.
 * PostManualEntry drives a posting: SetManualEntryInputs clears the manual fields, reads the time,
 * the shot location and the chosen player, and has a Poster set the fields for the stated result;
 * only then does RunPlay start. The parts share their data through the panel state and the
 * GameContext, so the inputs must be complete before RunPlay. While it sets the fields, the Poster
 * also writes a text log into the panel, which UseManualEntryLog can copy into the play-by-play
 * once per posting.
 */
#include "gamescreen/manualentry/ManualEntryPosting.h"

#include <algorithm>
#include <utility>

#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

using engine::Word;

namespace {

// Works on one posting. The two sides are fixed when it is built, from the side holding the puck
// at that moment (side 1 if that is not a valid side), so a later change of PuckSide does not swap
// them.
struct Poster {
    ManualEntryPanelState& p;
    engine::GameContext& ctx;
    engine::Game& g;
    int off, def;

    Poster(ManualEntryPanelState& panel, engine::GameContext& c)
        : p(panel),
          ctx(c),
          g(c.game),
          off(engine::play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1),
          def(engine::play::OtherSide(off)) {}

    const MeList& list(int n) const { return p.List[static_cast<std::size_t>(n)]; }
    int slotAt(int side, int pos) const {
        return g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
    }
    // The slot is clamped to 0..50 before it is used as an index, so 0 reads record 0 and 60 would
    // read record 50.
    core::PlayerRecord& player(int side, int slot) {
        return g.Sides
            .SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(std::clamp(slot, 0, 50))];
    }
    // The name from the player's record, trimmed, while displayName takes the name kept in
    // SlotNames. Both give an empty string for slot 0 or below, an empty position.
    std::string shortName(int side, int slot) {
        return slot > 0 ? platform::TrimSpaces(player(side, slot).ShortName) : std::string();
    }
    std::string displayName(int side, int slot) {
        return slot > 0 ? g.Sides.SlotNames[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
                        : std::string();
    }
    std::string abbr(int side) const {
        return platform::TrimSpaces(engine::play::SideTeamRecord(ctx, side).Abbreviation);
    }
    // The first chosen row of a list among `first..last`, -1 none.
    int firstChosen(int n, int first, int last) const {
        for (int r = first; r <= last; ++r)
            if (list(n).isChosen(r)) return r;
        return -1;
    }

    // Lines are numbered from 1 and element 0 stays unused. The arrays have 51 elements, so a line
    // past the 50th is dropped without notice.
    void line(std::string text, int side) {
        if (p.ManualEntryLogCount >= 50) return;
        ++p.ManualEntryLogCount;
        p.ManualEntryLogLines[static_cast<std::size_t>(p.ManualEntryLogCount)] = std::move(text);
        p.ManualEntryLogSides[static_cast<std::size_t>(p.ManualEntryLogCount)] = side;
    }
    // A label right-aligned in 12 characters (only its last 12 kept), then the player text.
    void labelled(int side, const std::string& keyword, const std::string& rest) {
        // Side "ABC" with " Goal: " makes 10 characters and gets two blanks in front; with "
        // Takeaway: " it makes 14 and loses its first two, leaving "C Takeaway: ". The player
        // texts therefore start in the same column.
        std::string label = abbr(side) + keyword;
        if (label.size() < 12) label.insert(0, 12 - label.size(), ' ');
        line(label.substr(label.size() - 12) + rest, side);
    }
    void possession(int side) {
        line("Possession: " + (side == 0 ? std::string("Faceoff") : abbr(side)), side);
    }

    // " (n)" after a name in a league game not played in playoff mode; n = the count + 1.
    std::string countText(int count) const {
        // The entry is logged before the play runs, so the record does not hold this goal or
        // assist yet: a stored count of 4 shows as " (5)".
        if (g.Sides.GameKind != "L" || g.Sides.PlayoffGame) return {};
        return " (" + std::to_string(count + 1) + ")";
    }

    void goal() {
        // Emptied first, so that a goal without assists leaves no passers from an earlier play and
        // the log loop below skips both places.
        g.marks.PasserSlots = {0, 0};
        g.participants.PasserPositions = {0, 0};
        g.marks.FirstPasserName.clear();
        g.marks.SecondPasserName.clear();
        const MeList& assists = list(kMeSecondList);
        const int scorer = g.ice.ActingSlot;
        labelled(off, " Goal: ", g.ice.ActingPlayerName + countText(player(off, scorer).stats(3).Goals));
        // The current row, not the chosen marks, decides between the special rows: 7 has the
        // engine draw, 6 gives no assists. Otherwise the marks on rows 0..5 count.
        if (assists.current == 7) {
            // "Computer": the engine draws the assists.
            g.driver.ManualPicksGiven = 0;
            ctx.participants.PickPassers(ctx);
            g.driver.ManualPicksGiven = 1;
        } else if (assists.current != 6) {
            int k = 0;
            // At most two assists are taken, in row order and not in the order of the clicks: with
            // rows 4 and 1 chosen, position 2 becomes the first passer and position 5 the second.
            for (int r = 0; r <= 5 && k < 2; ++r) {
                if (!assists.isChosen(r)) continue;
                g.marks.PasserSlots[static_cast<std::size_t>(k)] = slotAt(off, r + 1);
                g.participants.PasserPositions[static_cast<std::size_t>(k)] = r + 1;
                // Chosen assists go by their short names, as the entry's own lines name them.
                (k == 0 ? g.marks.FirstPasserName : g.marks.SecondPasserName) =
                    shortName(off, slotAt(off, r + 1));
                ++k;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const int slot = g.marks.PasserSlots[static_cast<std::size_t>(k)];
            if (slot <= 0) continue;
            // " Assist: " right-aligned in the 12-character label field; the second under it.
            const std::string head = k == 0 ? "    Assist: " : std::string(12, ' ');
            line(
                head + shortName(off, slot) + countText(static_cast<int>(player(off, slot).stats(3).Assists)),
                off);
        }
    }

    // The defending player of a block, hit or take: the chosen row, or a draw for "Computer".
    void defender(MeResult result) {
        // The defender comes from the list's current row, and row r stands for on-ice position r +
        // 1. The "Computer" row is recognised by its text, so that text must match the list's
        // item.
        const MeList& second = list(kMeSecondList);
        const bool computer = platform::TrimSpaces(second.currentText()) == "Computer";
        const int pos = second.current + 1;
        auto& pt = g.participants;
        if (result == MeResult::Block) {
            // Each branch clears its slot before the pick. The name is read from the slot only
            // afterwards, so it fits a chosen and a drawn player alike.
            pt.BlockerSlot = 0;
            if (computer) {
                ctx.participants.PickShotBlocker(ctx);
            } else {
                g.driver.BlockerPosition = pos;
                pt.BlockerSlot = slotAt(def, pos);
            }
            pt.BlockerName = displayName(def, pt.BlockerSlot);
        } else if (result == MeResult::Hit) {
            pt.HitterSlot = 0;
            if (computer) {
                g.driver.ManualPicksGiven = 0;
                ctx.participants.PickHitter(ctx);
            } else {
                pt.HitterSlot = slotAt(def, pos);
            }
            // Set in both cases: it restores the flag after a draw and changes nothing when the
            // row was chosen.
            g.driver.ManualPicksGiven = 1;
            pt.HitterName = displayName(def, pt.HitterSlot);
        } else {
            pt.TakeawaySlot = 0;
            if (computer) {
                ctx.participants.PickTakeawayPlayer(ctx);
            } else {
                pt.TakeawayPosition = pos;
                pt.TakeawaySlot = slotAt(def, pos);
            }
            pt.TakeawayName = displayName(def, pt.TakeawaySlot);
        }
    }

    void penalties() {
        g.box.PenaltySides = {};
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        g.marks.ManualPenaltyEvent = 0;
        g.box.DelayedPenaltyState = 0;
        // Combos go by who has the puck, the engine's arrays by side number. With the puck on side
        // 2, combo 23 (k = 1, position 3) sets position 3 of side 2, and combo 33 the same
        // position of side 1.
        const int sides[2] = {off, def};
        for (int k = 1; k <= 2; ++k) {
            const int side = sides[k - 1];
            for (int pos = 1; pos <= 6; ++pos) {
                const MeCombo& combo = p.Combo[static_cast<std::size_t>(20 + 10 * (k - 1) + pos)];
                // Skips -1 (nothing chosen yet) and 0 (the dashes); neither is a penalty.
                if (combo.index < 1 || combo.index > 6) continue;
                g.marks.PenalizedOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = 1;
                ++g.box.PenaltySides[static_cast<std::size_t>(side)];
                g.incident.ManualPenaltyKind[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] =
                    combo.index;
                line(" " + abbr(side) + " Penalty: " + shortName(side, slotAt(side, pos)) + " - " +
                         kMePenaltyKinds[static_cast<std::size_t>(combo.index)],
                     side);
            }
        }
        // Set only for exactly one penalty on each side. Two against one, or penalties on one side
        // alone, leave it at 0.
        if (g.box.PenaltySides[1] == 1 && g.box.PenaltySides[2] == 1) g.marks.ManualPenaltyEvent = 1;
    }

    // Fighters are matched by order: the nth chosen position of one side meets the nth of the
    // other. Positions 1 and 4 against 2 and 5 give the fights 1-2 and 4-5.
    void fights() {
        g.flow.PlayResult = Word::Penalty;
        g.marks.ManualPenaltyEvent = 2;
        int pairs = 0;
        const int sides[2] = {off, def};
        for (int k = 0; k < 2; ++k) {
            const int side = sides[k];
            const MeList& l = list(kMeOffenseFightList + k);
            int n = 0;
            for (int pos = 1; pos <= 6; ++pos) {
                if (!l.isChosen(pos - 1)) continue;
                // Counted on the puck side alone and then used for both sides' penalties, so the
                // figure relies on both lists having equally many rows chosen.
                if (k == 0) ++pairs;
                ++n;
                g.marks.PenalizedOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = 1;
                const int slot = slotAt(side, pos);
                // Guards the fighter arrays. A fighter past the limit is still marked as penalized
                // and logged.
                if (n <= engine::kMaxFights) {
                    auto& fi = g.fightIncident;
                    fi.FighterNames[static_cast<std::size_t>(n)][static_cast<std::size_t>(side)] =
                        displayName(side, slot);
                    fi.FighterSlots[static_cast<std::size_t>(n)][static_cast<std::size_t>(side)] = slot;
                    fi.FighterPositions[static_cast<std::size_t>(n)][static_cast<std::size_t>(side)] = pos;
                }
                // Brought to exactly three characters so that the first line's head is 14 wide,
                // the same as the blanks before the later fighters.
                std::string abbr3 = engine::play::SideTeamRecord(ctx, side).Abbreviation;
                abbr3.resize(3, ' ');
                line(n == 1 ? " " + abbr3 + " Fighter: " + displayName(side, slot)
                            : std::string(14, ' ') + displayName(side, slot),
                     side);
            }
        }
        p.FightPairs = pairs;
        g.fight.FightCount = pairs;
        g.box.PenaltySides[1] = g.box.PenaltySides[2] = pairs;
    }

    // Uses the same two lists as a fight but keeps one player. The scan does not stop at a hit, so
    // the last chosen row wins, and the defending side's comes after the puck side's.
    void injury() {
        const int sides[2] = {off, def};
        for (int k = 0; k < 2; ++k)
            for (int r = 0; r <= 5; ++r)
                if (list(kMeOffenseFightList + k).isChosen(r)) {
                    g.incident.ManualInjurySide = sides[k];
                    g.incident.ManualInjurySlot = slotAt(sides[k], r + 1);
                }
        const int side = g.incident.ManualInjurySide;
        if (engine::play::ValidSide(side))
            line(" " + abbr(side) + " Injury: " + shortName(side, g.incident.ManualInjurySlot), side);
    }

    void faceoff() {
        // The rows here are side numbers, not puck side and other side. Row 1 means side 2; any
        // other current row, even -1, gives side 1.
        const int winner = list(kMeResultList).current == 1 ? 2 : 1;
        // The winner must be stored before ResolveFaceoff runs, and the play result is set to None
        // only after it.
        g.participants.ManualFaceoffWinner = winner;
        ctx.participants.ResolveFaceoff(ctx);
        g.flow.PlayResult = Word::None;
        line("   Faceoff Win: " + abbr(winner), winner);
    }

    // Lost, Give, Hit and Take all post the result To and differ in ManualTurnoverKind, so a new
    // turnover result needs both fields.
    void post(const std::string& text) {
        const MeResult result = MeResultOf(text);
        auto& rs = g.resolution;
        if (result == MeResult::Fight) {
            fights();
        } else if (result == MeResult::Injury) {
            g.flow.PlayResult = Word::Injury;
            injury();
        } else if (result == MeResult::Penalty) {
            g.flow.PlayResult = Word::Penalty;
            penalties();
        } else if (result == MeResult::Goal) {
            g.flow.PlayResult = Word::Goal;
            goal();
        } else if (result == MeResult::Block) {
            g.flow.PlayResult = Word::Block;
            defender(result);
            labelled(off, " Block: ", g.ice.ActingPlayerName + " (" + g.participants.BlockerName + ")");
            possession(p.ManualEntryPossession);
        } else if (result == MeResult::Miss) {
            g.flow.PlayResult = Word::Miss;
            labelled(off, " Miss: ", g.ice.ActingPlayerName);
            possession(p.ManualEntryPossession);
        } else if (result == MeResult::Save) {
            g.flow.PlayResult = Word::Save;
            labelled(off, " Save: ", g.ice.ActingPlayerName + " (" + shortName(def, slotAt(def, 6)) + ")");
            // For a save, 1 means the side with the puck and 2 the other, while Block and Miss
            // pass a side number directly. With the puck on side 2, 1 logs side 2 and 2 logs side
            // 1; anything else logs "Faceoff".
            possession(p.ManualEntryPossession == 1 ? off : (p.ManualEntryPossession == 2 ? def : 0));
        } else if (result == MeResult::Clear) {
            g.flow.PlayResult = Word::Clear;
            g.marks.ManualClearZone = Word::DefenseZone;
            line(" " + abbr(off) + " Clears ", off);
        } else if (result == MeResult::Icing) {
            g.flow.PlayResult = Word::Icing;
            g.marks.ManualClearZone = Word::Icing;
            line(" " + abbr(off) + " Icing ", off);
        } else if (result == MeResult::Offsides) {
            g.flow.PlayResult = Word::Offsides;
            line(" " + abbr(off) + " Offsides ", off);
        } else if (result == MeResult::Lost) {
            g.flow.PlayResult = Word::To;
            rs.ManualTurnoverKind = Word::Lost;
            labelled(off, " Lost: ", g.ice.ActingPlayerName);
            possession(def);
        } else if (result == MeResult::Give) {
            // Writes no log line, so the count stays 0 and UseManualEntryLog returns false for
            // this result.
            g.flow.PlayResult = Word::To;
            rs.ManualTurnoverKind = Word::Giveaway;
        } else if (result == MeResult::Hit) {
            g.flow.PlayResult = Word::To;
            rs.ManualTurnoverKind = Word::HitTakeaway;
            g.incident.HitThisPlay = 1;
            defender(result);
            labelled(off, " Hit: ", g.ice.ActingPlayerName + " (" + g.participants.HitterName + ")");
            possession(def);
        } else if (result == MeResult::Take) {
            g.flow.PlayResult = Word::To;
            rs.ManualTurnoverKind = Word::Takeaway;
            defender(result);
            // Cleared so that a hitter from an earlier play is not carried into a takeaway without
            // a hit.
            g.participants.HitterSlot = 0;
            labelled(off, " Takeaway: ", g.ice.ActingPlayerName + " (" + g.participants.TakeawayName + ")");
            possession(def);
        } else if (auto w = engine::WordFromText(text)) {
            g.flow.PlayResult = *w;  // any other text is posted unchanged
        }
        // Miss and Block hand the puck to the side chosen; a Save's row says what follows it.
        if (result == MeResult::Miss || result == MeResult::Block)
            rs.ManualBlockSide = p.ManualEntryPossession;
        // Stored as the row's own 1 or 2, not turned into a side number as it is for the log line.
        if (result == MeResult::Save) rs.ManualBlockSide = p.ManualEntryPossession;
    }
};

int postingNumberOf(const std::string& text) {
    return static_cast<int>(platform::IntPart(platform::LeadingNumber(platform::TrimSpaces(text))));
}

}  // namespace

// Everything a result may leave unset is reset here first, because each result fills only its own
// fields and an old penalty, injury or turnover would otherwise pass into this play.
void SetManualEntryInputs(ManualEntryPanelState& p, engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    Poster post(p, ctx);
    g.driver.ManualPicksGiven = 1;
    for (auto& side : g.incident.ManualPenaltyKind) side.fill(0);
    for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
    g.box.PenaltySides = {};
    g.incident.ManualInjurySide = g.incident.ManualInjurySlot = 0;
    g.marks.ManualPenaltyEvent = 0;
    g.resolution.ManualTurnoverKind = Word::Empty;
    g.marks.ManualClearZone = Word::Empty;
    // Compared in whole seconds: 12.5 typed against a default of 12 counts as unchanged, though
    // ManualPlaySeconds below keeps the 12.5.
    p.ManualEntryTimeUnchanged = postingNumberOf(p.timeText) == postingNumberOf(ctx.rules().ManualEntryTime);
    // The typed figure itself: a time under a second is still a time typed, and takes none.
    g.marks.ManualPlaySeconds = std::max(0.0, platform::LeadingNumber(platform::TrimSpaces(p.timeText)));
    p.visible = false;
    p.ManualEntryLogLines.fill({});
    p.ManualEntryLogSides.fill(0);
    p.ManualEntryLogCount = 0;
    p.ManualEntryLogPending = true;
    const MeList& location = p.List[kMeLocationList];
    // Stays 2 when no location is chosen; otherwise the first chosen row counts, row 0 giving 1.
    g.marks.ManualShotLocation = 2;
    for (int r = 0; r < static_cast<int>(location.items.size()); ++r)
        if (location.isChosen(r)) {
            g.marks.ManualShotLocation = r + 1;
            break;
        }
    p.delayedPenaltyVisible = false;

    const std::string_view situation = engine::Text(g.flow.PlaySituation);
    if (situation.starts_with("SHOOTOU")) return;
    if (engine::IsFaceoff(g.flow.PlaySituation)) {
        post.faceoff();
        return;
    }
    // ChosenSlot takes the on-ice position (1..6), ActingSlot the roster slot standing there. This
    // must come before post, whose log lines use the acting player's name. With no row chosen all
    // three fields keep their values.
    const int r = post.firstChosen(kMePuckList, 0, 5);
    if (r >= 0) {
        g.ice.ChosenSlot = r + 1;
        g.ice.ActingSlot = post.slotAt(post.off, r + 1);
        g.ice.ActingPlayerName = post.shortName(post.off, g.ice.ActingSlot);
    }
    post.post(platform::AsciiUpper(platform::TrimSpaces(p.List[kMeResultList].currentText())));
}

namespace {

constexpr int kManualEntryShownLines = 25;

}  // namespace

bool UseManualEntryLog(ManualEntryPanelState& p, engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    // The flag is taken down whatever follows, so a log is offered once; a call that returns false
    // uses it up too.
    const bool pending = std::exchange(p.ManualEntryLogPending, false);
    if (!pending || !g.modes.ManualEntry || ctx.rules().ManualEntryPbp != 0 || p.ManualEntryLogCount <= 0)
        return false;
    engine::PlayBuffers& pbp = g.pbp;
    // Reached only when there are lines to put in, so a false return leaves the existing play
    // lines as they were.
    pbp.ClearPlayLines();
    // The play's panel has rows for lines 0..25; later entries of a long log are not shown.
    for (int n = 1; n <= p.ManualEntryLogCount && n <= kManualEntryShownLines; ++n) {
        const int line = pbp.NewPbpLine();
        pbp.PbpLines[static_cast<std::size_t>(line)] = p.ManualEntryLogLines[static_cast<std::size_t>(n)];
        pbp.PbpLineSides[static_cast<std::size_t>(line)] = p.ManualEntryLogSides[static_cast<std::size_t>(n)];
    }
    return true;
}

// A shootout attempt is not posted here: the panel is only hidden, and neither the inputs nor the
// log are touched.
void PostManualEntry(ManualEntryPanelState& p, engine::GameContext& ctx) {
    if (engine::Text(ctx.game.flow.PlaySituation).starts_with("SHOOTOU")) {
        p.visible = false;
        return;
    }
    SetManualEntryInputs(p, ctx);
    engine::RunPlay(ctx);
}

}  // namespace gamescreen
