#include "season/KeptDetails.h"

#include <algorithm>
#include <stdexcept>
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
// What the narration carries into the next play, the same way: numbers by place, in this order.
// The rush's lone skater and its defencemen back are the resolution's, told on the next play.
// The shot at the buzzer is the play's clock running out, kept in the place the narration's copy
// of it had.
template <class NarrationT, class ResolutionT, class BoolT, class StoredT, class Copy>
void eachNarrationValue(NarrationT& n, ResolutionT& r, BoolT& clockRunsOut, StoredT& d, Copy copy) {
    std::size_t at = 0;
    // The last two places are the dump-in's and the early fight's (SavePlayDetails).
    const auto next = [&](auto& value) {
        if (at >= kKeptNarrationValues - 2)
            throw std::logic_error("the narration values outgrew their record");
        copy(value, d.NarrationValues.at(at++));
    };
    for (auto* v : {&n.EmptyNetShot,
                    &n.ClearedOverGlass,
                    &n.StickBrokeThisPlay,
                    &n.DumpInTurnover,
                    &n.HitOnPlay,
                    &n.HitNarrated,
                    &n.StickBreakOnPlay,
                    &n.ShotHitPost,
                    &n.PuckOutOfPlay,
                    &n.SaveHeld,
                    &n.GreatSaveFlag,
                    &n.GoalOverturned,
                    &n.ShootoutStarted,
                    &n.ForcedBlueLineEntry,
                    &n.BreakoutPassMade,
                    &n.DumpInNarrated,
                    &n.CarrierCheckNarrated,
                    &n.GoalieOutletPass,
                    &n.TwoLinePassCalled,
                    &n.TakeawayNarrated,
                    &clockRunsOut,
                    &n.ReboundShotTaken,
                    &n.OneTimerShot,
                    &n.DeflectionNarrated,
                    &n.PostWhistleScrum})
        next(*v);
    for (auto* v :
         {&n.BrokenStickSlot,    &n.BrokenStickSide,        &n.ReboundDefenderSlot,  &n.RefusedLines,
          &n.Deflections,        &n.BrokenSticks,           &n.VideoReviews,         &r.BreakawaySlot,
          &n.NewCarrierSlot,     &n.PickedReceiverPosition, &n.PossessionNamedSlot,  &n.PossessionNamedSide,
          &n.PuckMarkerSlot,     &n.PuckMarkerPosition,     &n.LastCarrierSlot,      &n.LastCarrierPos,
          &n.PassReceiverPos,    &n.CarryPosition,          &n.DefenderPuckPosition, &n.OutletPos,
          &n.OutletReceiverSlot, &n.OutletReceiverSide,     &n.SetupLastSlot,        &n.IcingVideoLine,
          &n.RushCarrierSlot,    &n.ShotChancePercent,      &n.PowerPlayShotCount,   &n.DeflectionGoals,
          &n.PasserSlot,         &n.PassReceiverSlot,       &n.RecoverySide})
        next(*v);
    next(n.Turnover);
    next(n.ShotMissKind);
    for (std::size_t k = 0; k < 2; ++k) {
        next(r.RushDefenders[k]);
        next(n.DeflectionFlags[k]);
        next(n.PreDeflectionAssistSlots[k]);
        next(n.PassPositions[k]);
    }
    for (std::size_t side = 1; side <= 2; ++side) {
        next(n.LineChanged[side]);
        next(n.ShootoutBonus[side]);
        next(r.AgitatedPlayers[side]);
    }
}

// What the play that waits reads of the last one, by place.
template <class GameT, class StoredT, class Copy>
void eachPlayValue(GameT& g, StoredT& d, Copy copy) {
    std::size_t at = 0;
    const auto next = [&](auto& value) { copy(value, d.PlayValues.at(at++)); };
    next(g.marks.WraparoundChance);
    next(g.marks.ZoneEntryCarrier);
    for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos) {
        next(g.marks.RushJoiners[pos]);
        for (std::size_t side = 1; side <= 2; ++side) next(g.marks.PenalizedOnIce[side][pos]);
    }
    for (std::size_t side = 1; side <= 2; ++side) next(g.box.PenaltySides[side]);
    next(g.participants.BadBlood);
    next(g.participants.FaceoffTension);
    next(g.clock.ClockTenths);
    next(g.injury.InjuredSide);
    next(g.injury.InjuredSlot);
    next(g.injury.HitInjurySide);
    next(g.injury.HitInjurySlot);
    next(g.injury.InjuryBudget);
    for (std::size_t side = 1; side <= 2; ++side) next(g.resolution.LineChangeHold[side]);
    next(g.resolution.TooManyMenCount);
    // Raised by each power-play goal until the sides are even again, so that a second goal of one
    // penalty situation is no new opportunity: lost, a resumed game counted one the game never had.
    next(g.specialTeams.PowerPlayCountGuard);
    // The last play's share of a shot: a shooter's decision shows its band. A file kept before
    // reads 0, the lowest band.
    next(g.weights.ShotWeight);
    // The side that iced the puck keeps its tired unit on for the faceoff that follows: lost, a
    // game resumed at that faceoff let the side change and sent out another centre. A file kept
    // before reads no lock, as such a game always went on.
    for (std::size_t side = 1; side <= 2; ++side) next(g.incident.IcingLineLock[side]);
    // A dump-in leaves the next play to go on in the zone without telling an entry again: lost, a
    // resumed game told the zone advance of that play and drew its dice. A file kept before reads
    // no dump-in.
    next(g.marks.OffsideWaived);
    // The game's fights so far and those of them the post-whistle check started, which the
    // posting adds to the session's tally: lost, a resumed game counted only the fights after it
    // was taken up again. A file kept before reads none, as such a game counted. They keep the
    // last two places by number, whatever the values above come to.
    copy(g.incidentTotals.GameFightCount, d.PlayValues.at(kKeptPlayValues - 2));
    copy(g.incidentTotals.GamePostWhistleFightCount, d.PlayValues.at(kKeptPlayValues - 1));
}

// What each player's load drew for the game. A file that did not keep it leaves the resumed
// load's own draws.
template <class GameT, class StoredT, class Copy>
void eachLoadDraw(GameT& g, StoredT& d, Copy copy) {
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            copy(g.Sides.ShootingPct[side][slot], d.ShootingPct[side][slot]);
            for (std::size_t kind = 1; kind <= 2; ++kind)
                copy(g.Sides.FightTendency[kind][side][slot], d.FightTendency[kind][side][slot]);
        }
}

// The names of the last play's players the next one tells, by place. A file kept before the
// covering defender's name was leaves it empty, and a deke picks him again. The pass's two names
// stand here and among the narration's names too: both places hold the one pass.
template <class GameT, class Each>
void eachPlayText(GameT& g, Each each) {
    auto& r = g.resolution;
    std::size_t at = 0;
    for (auto* t : {&r.GoalieNames[1], &r.GoalieNames[2], &r.PuckGoalieName, &g.narration.PasserName,
                    &g.narration.PassReceiverName, &r.GoaliePassTargetName, &r.PreviousGoaliePassTargetName,
                    &r.CarrierName, &g.participants.CoverName})
        each(*t, at++);
}

// Its words and names, by place. The clear's end is the play's, kept where the narration's own
// copy of it once stood.
template <class NarrationT, class ResolutionT, class WordT, class Each>
void eachNarrationText(NarrationT& n, ResolutionT& r, WordT& clearEnd, Each each) {
    std::size_t at = 0;
    for (auto* w : {&n.SaveOutcome, &n.LoosePuckOutcome, &clearEnd, &n.AttemptVideoResult, &r.StartSituation})
        each(*w, at++);
}
template <class NarrationT, class Each>
void eachNarrationName(NarrationT& n, Each each) {
    std::size_t at = 0;
    for (auto* t :
         {&n.PuckHolderName, &n.PreviousPlayLastLine, &n.BrokenStickName, &n.WorkText, &n.SpokenScoreSummary,
          &n.PickedReceiverName, &n.CheckedCarrierName, &n.CheckingDefenderName, &n.PasserName,
          &n.PassReceiverName, &n.RushCarrierName, &n.DefenderNames, &n.SavedActingName,
          &n.OriginalShooterName, &n.PressuredCarrierName, &n.PreviousPuckHolderName})
        each(*t, at++);
}

void saveNarration(const engine::NarrationState& n, const engine::ResolutionState& r,
                   const engine::Word& clearEnd, const bool& clockRunsOut, StoredPlayDetails& d) {
    eachNarrationValue(n, r, clockRunsOut, d, Save{});
    eachNarrationText(n, r, clearEnd, [&d](engine::Word w, std::size_t at) {
        d.NarrationWords.at(at) = std::string(engine::Text(w));
    });
    eachNarrationName(n, [&d](const std::string& t, std::size_t at) { d.NarrationTexts.at(at) = t; });
}

void restoreNarration(const StoredPlayDetails& d, engine::NarrationState& n, engine::ResolutionState& r,
                      engine::Word& clearEnd, bool& clockRunsOut) {
    eachNarrationValue(n, r, clockRunsOut, d, Restore{});
    // A damaged file's kinds read as none.
    if (n.Turnover > engine::TurnoverKind::Takeaway) n.Turnover = engine::TurnoverKind::None;
    if (n.ShotMissKind > engine::MissKind::Out) n.ShotMissKind = engine::MissKind::None;
    eachNarrationText(n, r, clearEnd, [&d](engine::Word& w, std::size_t at) {
        w = engine::WordFromText(d.NarrationWords.at(at)).value_or(engine::Word::Empty);
    });
    eachNarrationName(n, [&d](std::string& t, std::size_t at) { t = d.NarrationTexts.at(at); });
}

// The details the stored game keeps as text: the calls made at the decision, and the last
// play's lines with their sides.
void saveDetailTexts(const engine::Game& g, StoredPlayDetails& d) {
    const auto text = [](engine::Word w) { return std::string(engine::Text(w)); };
    for (std::size_t side = 1; side <= 2; ++side) {
        d.FaceoffCalls[side] = text(g.participants.FaceoffCalls[side]);
        // The record's second call of each side is the same call, kept where files have it.
        d.SidePlayCalls[side] = d.FaceoffCalls[side];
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
    saveNarration(g.narration, g.resolution, g.driver.ClearDestination, g.driver.ClockRunsOut, b.Details);
    b.Details.ActingPlayerName = g.ice.ActingPlayerName;
    eachPlayValue(g, b.Details, Save{});
    eachLoadDraw(g, b.Details, Save{});
    b.Details.LoadDrawsKept = 1;
    eachPlayText(g, [&b](const std::string& t, std::size_t at) { b.Details.PlayTexts.at(at) = t; });
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            b.Details.GameMisconducts[side][slot] = p.GameGameMisconducts;
            b.Details.MatchPenalties[side][slot] = p.GameMatchPenalties;
        }
    b.Details.PenaltyShotCount = g.resolution.PenaltyShotCount;
    // An early fight is told once a game and stops the brawl night's roll: lost, a resumed game
    // told it again and rolled the brawl night's dice anew. It keeps the narration values' last
    // place, whatever they come to; a file kept before reads none.
    b.Details.NarrationValues.at(kKeptNarrationValues - 1) = g.fightIncident.EarlyFightNoted;
    // A dump-in's play leaves the next one to go on in the zone with the same players: lost, a
    // resumed game picked them again. The place before the early fight's; a file kept before
    // reads no dump-in.
    b.Details.NarrationValues.at(kKeptNarrationValues - 2) = g.marks.DumpInPlay ? 1 : 0;
}

void RestorePlayDetails(const StoredGame& b, engine::Game& g) {
    eachDetailValue(g, b, Restore{});
    restoreDetailTexts(b.Details, g);
    restoreNarration(b.Details, g.narration, g.resolution, g.driver.ClearDestination, g.driver.ClockRunsOut);
    g.ice.ActingPlayerName = b.Details.ActingPlayerName;
    eachPlayValue(g, b.Details, Restore{});
    if (b.Details.LoadDrawsKept == 1) eachLoadDraw(g, b.Details, Restore{});
    eachPlayText(g, [&b](std::string& t, std::size_t at) { t = b.Details.PlayTexts.at(at); });
    g.resolution.PenaltyShotCount = b.Details.PenaltyShotCount;
    g.fightIncident.EarlyFightNoted = b.Details.NarrationValues.at(kKeptNarrationValues - 1) == 1 ? 1 : 0;
    g.marks.DumpInPlay = b.Details.NarrationValues.at(kKeptNarrationValues - 2) == 1;
}

void SaveGameFacts(const engine::Game& g, StoredGame& b) {
    // The box's mark of a double minor among its penalty kinds; the kind stays once served, so
    // the mark counts only while time is left.
    constexpr int kDoubleMinorKind = 5;
    StoredPlayState& play = b.Play;
    for (std::size_t side = 1; side <= 2; ++side) {
        for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos) {
            const int slot = g.marks.PreviousOnIce[side][pos];
            if (slot >= 1 && slot <= core::kSideSlots)
                play.OnIceAtPlayStart[side][static_cast<std::size_t>(slot)] = 1;
        }
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            play.EjectedThisGame[side][slot] =
                g.Sides.SidePlayers[side][slot].GameMatchPenalties >= 1 ? 1 : 0;
            play.DoubleMinorMarks[side][slot] = g.box.PenaltyKindCode[side][slot] == kDoubleMinorKind &&
                                                        g.box.PenaltyBoxSeconds[side][slot] > 0
                                                    ? 1
                                                    : 0;
        }
    }
    for (std::size_t pos = 1; pos <= 5; ++pos) play.RushSlots[pos] = g.marks.RushJoiners[pos];
    for (std::size_t k = 1; k <= 2; ++k) play.RushExtraSlots[k] = g.resolution.RushDefenders[k - 1];
    play.TickerPosition = g.flow.TickerSequence;
    play.PlayBoxValue = g.flow.FaceoffMarker;
}

}  // namespace season
