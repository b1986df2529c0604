#include "season/KeptDetails.h"

#include <algorithm>
#include <string>

#include "season/KeptCopy.h"

namespace season {

namespace {

using kept::Restore;
using kept::Save;

// What the stored game keeps in its details (HasPlayDetails), the same way; the calls, which it
// keeps as text, and the last play's lines go apart.
template <class GameT, class StoredT, class Copy>
void eachDetailValue(GameT& g, StoredT& b, Copy copy) {
    auto& d = b.Details;
    for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit)
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                copy(g.Sides.LineMembership[unit][side][slot], d.LinePlaces[unit][side][slot]);
                copy(g.Sides.PairMembership[unit][side][slot], d.PairPlaces[unit][side][slot]);
            }
    for (std::size_t side = 1; side <= 2; ++side) {
        copy(g.units.LastForwardUnit[side], d.LastForwardUnit[side]);
        copy(g.units.LastDefenceUnit[side], d.LastDefenceUnit[side]);
    }
    copy(g.flow.LongShootoutWinner, d.LongShootoutWinner);
    copy(g.units.UnitFirst, d.UnitFirst);
    copy(g.units.UnitLast, d.UnitLast);
    copy(g.units.RebuildOwnSkaters, d.RebuildOwnSkaters);
    copy(g.units.RebuildOtherSkaters, d.RebuildOtherSkaters);
    copy(g.units.BenchFactor, d.BenchFactor);
    copy(g.units.Blowout, d.Blowout);
    copy(g.units.LateCloseGame, d.LateCloseGame);
    copy(g.units.LateSpecialTeams, d.LateSpecialTeams);
    copy(g.units.ForwardsChanged, d.ForwardsChanged);
    copy(g.units.DefenceChanged, d.DefenceChanged);
    copy(g.units.PenaltyExpired, d.PenaltyExpired);
    copy(g.control.ShootoutContinueShown, d.ShootoutContinueShown);
    copy(g.flow.LineChangeMade, d.LineChangeMade);
    for (std::size_t side = 1; side <= 2; ++side) {
        copy(g.ice.BoxCount[side], d.BoxCount[side]);
        copy(g.participants.FaceoffTakerPos[side], d.FaceoffTakerPos[side]);
        for (std::size_t pos = 1; pos <= 6; ++pos)
            copy(g.marks.PreviousOnIce[side][pos], d.PreviousOnIce[side][pos]);
    }
    copy(g.flow.PowerPlaySide, d.PowerPlaySide);
    copy(g.flow.CurrentSide, d.CurrentSide);
    copy(g.marks.ShotZone, d.ShotZone);
    copy(g.participants.DrawChoiceSide, d.DrawChoiceSide);
    copy(g.participants.LastPuckSlot, d.LastPuckSlot);
    copy(g.penalty.PenaltyMinutes, d.PenaltyMinutes);
    copy(g.penalty.PenalizedSlot, d.PenalizedSlot);
    copy(g.incident.DelayedPenaltyAnnounced, d.DelayedPenaltyAnnounced);
    for (std::size_t side = 1; side <= 2; ++side) {
        copy(g.participants.UnitPassingRating[side], d.UnitRatings[side][0]);
        copy(g.participants.UnitScoreInRating[side], d.UnitRatings[side][1]);
        copy(g.participants.UnitScoreOutRating[side], d.UnitRatings[side][2]);
        for (std::size_t pos = 1; pos <= 6; ++pos)
            copy(g.participants.PlayedOnIceSlots[side][pos], d.PlayedOnIce[side][pos]);
    }
    copy(g.participants.PlayCallChoice, d.PlayCallChoice);
    copy(g.participants.PlayCallLineCount, d.PlayCallLineCount);
    copy(g.participants.PlayCallListEnabled, d.PlayCallListEnabled);
    copy(g.participants.PlayCallListSelected, d.PlayCallListSelected);
    for (std::size_t row = 0; row < 6; ++row) {
        copy(g.participants.PlayCallTexts[row], d.PlayCallTexts[row]);
        copy(g.participants.PlayCallLines[row], d.PlayCallLines[row]);
    }
    for (std::size_t k = 0; k < 2; ++k) {
        copy(g.marks.PlayStartSides[k], d.PlayStartSides[k]);
        copy(g.marks.PasserSlots[k], d.PasserSlots[k]);
        copy(g.marks.LineChangeUnderway[k], d.LineChangeUnderway[k]);
    }
    for (std::size_t pos = 1; pos <= 5; ++pos)
        for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit)
            copy(g.units.UnitPositions[pos][unit], d.UnitPositions[pos][unit]);
}
// The details the stored game keeps as text: the calls made at the decision, and the last
// play's lines with their sides.
void saveDetailTexts(const engine::Game& g, StoredPlayDetails& d) {
    const auto text = [](engine::Word w) { return std::string(engine::Text(w)); };
    for (std::size_t side = 1; side <= 2; ++side) {
        d.FaceoffCalls[side] = text(g.participants.FaceoffCalls[side]);
        d.SidePlayCalls[side] = text(g.control.SidePlayCalls[side]);
    }
    d.PlayCall = text(g.flow.PlayCall);
    d.ShownPlayCall = text(g.participants.ShownPlayCall);
    d.PreviousAutoDecision = g.units.PreviousAutoDecision;
    d.PlayTimeSituation = text(g.flow.PlayTimeSituation);
    d.ReboundResult = text(g.endStage.ReboundResult);
    d.DrawChoice = text(g.participants.DrawChoice);
    d.ShotKindText = g.narration.ShotKindText;
    d.ShotKind = static_cast<int>(g.narration.Shot);
    d.PenaltyClass = static_cast<int>(g.penalty.PenaltyClass);
    d.LastPlayLines.clear();
    d.LastPlayLineSides.clear();
    for (int n = 1; n <= std::min(g.pbp.PbpLineCount, kBoxLastPlayLines); ++n) {
        d.LastPlayLines.push_back(g.pbp.PbpLines[static_cast<std::size_t>(n)]);
        d.LastPlayLineSides.push_back(g.pbp.PbpLineSides[static_cast<std::size_t>(n)]);
    }
}

void restoreDetailTexts(const StoredPlayDetails& d, engine::Game& g) {
    const auto word = [](const std::string& text) {
        return engine::WordFromText(text).value_or(engine::Word::Empty);
    };
    for (std::size_t side = 1; side <= 2; ++side) {
        g.participants.FaceoffCalls[side] = word(d.FaceoffCalls[side]);
        g.control.SidePlayCalls[side] = word(d.SidePlayCalls[side]);
    }
    g.flow.PlayCall = word(d.PlayCall);
    g.participants.ShownPlayCall = word(d.ShownPlayCall);
    g.units.PreviousAutoDecision = d.PreviousAutoDecision;
    g.flow.PlayTimeSituation = word(d.PlayTimeSituation);
    g.endStage.ReboundResult = word(d.ReboundResult);
    if (const auto choice = engine::WordFromText(d.DrawChoice)) g.participants.DrawChoice = *choice;
    if (!d.ShotKindText.empty()) g.narration.ShotKindText = d.ShotKindText;
    if (d.ShotKind >= 0 && d.ShotKind <= static_cast<int>(engine::ShotKind::BadDefense))
        g.narration.Shot = static_cast<engine::ShotKind>(d.ShotKind);
    if (d.PenaltyClass >= 0 && d.PenaltyClass <= static_cast<int>(engine::PenaltyClassWord::Match))
        g.penalty.PenaltyClass = static_cast<engine::PenaltyClassWord>(d.PenaltyClass);
    g.pbp.ClearPlayLines();
    for (std::size_t n = 0; n < d.LastPlayLines.size(); ++n) {
        const int line = g.pbp.NewPbpLine();
        g.pbp.PbpLines[static_cast<std::size_t>(line)] = d.LastPlayLines[n];
        g.pbp.PbpLineSides[static_cast<std::size_t>(line)] =
            n < d.LastPlayLineSides.size() ? d.LastPlayLineSides[n] : 0;
    }
}
}  // namespace

void SavePlayDetails(const engine::Game& g, StoredGame& b) {
    b.HasPlayDetails = true;
    eachDetailValue(g, b, Save{});
    saveDetailTexts(g, b.Details);
}

void RestorePlayDetails(const StoredGame& b, engine::Game& g) {
    eachDetailValue(g, b, Restore{});
    restoreDetailTexts(b.Details, g);
}

}  // namespace season
