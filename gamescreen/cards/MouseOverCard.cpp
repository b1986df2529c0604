/*
 * Goes from a rink marker to the finished face of a player's card. The marker number is first
 * resolved to a side, place and slot from the live game, then those and a look holding size,
 * colours and folder are packed into a request for the general card builder. Callers must drop a
 * target with slot 0 before asking for a face.
 */
#include "gamescreen/cards/MouseOverCard.h"

namespace gamescreen {

namespace {
constexpr int kMarkersPerSide = 6;
constexpr int kGoalPlace = 6;
}  // namespace

CardTarget CardTargetOfMarker(const engine::Game& g, int marker) {
    CardTarget t;
    t.side = marker <= kMarkersPerSide ? 1 : 2;
    // Marker 9 is place 3 of side 2.
    t.position = marker <= kMarkersPerSide ? marker : marker - kMarkersPerSide;
    const auto s = static_cast<std::size_t>(t.side), p = static_cast<std::size_t>(t.position);
    t.slot = g.ice.OnIceSlots[s][p];
    // During a change the table read above is overridden by the earlier line, but only for the
    // side that is changing.
    if (g.marks.LineChangeUnderway[0] != 0 && g.marks.LineChangeUnderway[1] == t.side)
        t.slot = g.marks.PreviousOnIce[s][p];
    // This comes after the line change test so that the shooter wins over either on-ice table.
    if (g.flow.PlaySituation == engine::Word::Shootout) {
        if (t.position < kGoalPlace) {
            t.side = g.flow.PuckSide;
            t.slot = g.ice.ActingSlot;
        } else {
            t.side = g.flow.DefendingSide;
        }
    }
    return t;
}

MouseOverCardLook CardLookAt(const MouseOverPlacement& place, const ColouredText& team,
                             const std::filesystem::path& photoFolder) {
    MouseOverCardLook look;
    look.W = place.W;
    look.H = place.H;
    look.teamBack = team.back;
    look.teamFore = team.fore;
    look.photoFolder = photoFolder;
    return look;
}

PlayerCardFace MouseOverCardFace(const engine::Game& g, const core::League& league,
                                 const core::WordTables& words, const CardTarget& target, int cardIndex,
                                 const MouseOverCardLook& look) {
    const auto s = static_cast<std::size_t>(target.side);
    const core::PlayerRecord& player = g.Sides.SidePlayers[s][static_cast<std::size_t>(target.slot)];
    const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[s])];
    PlayerCardRequest rq;
    // The request borrows the record from the game; that holds because the face is built before
    // this function returns.
    rq.player = &player;
    rq.form = CardForm::MouseOver;
    rq.position = target.position;
    rq.positionText = words.PositionCodes[static_cast<std::size_t>(target.position)];
    rq.teamNickname = team.Nickname;
    rq.teamBack = look.teamBack;
    rq.teamFore = look.teamFore;
    rq.teamThirdColour = team.ThirdColor;
    rq.W = look.W;
    rq.H = look.H;
    rq.imageScale = look.imageScale;
    rq.photoFolder = look.photoFolder;
    rq.inGame = true;
    // Card 0 gets no close button, whatever the look says.
    rq.closeButton = cardIndex > 0 && look.closeButton;
    // The closing false keeps the game row filled in; blanking it belongs to the all-players view.
    rq.tables = {g.energy.GameIceSeconds[s][static_cast<std::size_t>(target.slot)], g.Sides.GameInProgress,
                 false};
    // Career totals are for the card the user asked for; play cards come and go with the plays.
    rq.career = cardIndex == 0 ? look.career : nullptr;
    // This has an effect only with an index: when career is null the builder skips the career text
    // altogether.
    rq.showCareerStats = look.showCareerStats;
    return BuildPlayerCard(rq);
}

bool MarkerCardMayOpen(bool card0Visible, bool anyPlayCardVisible) {
    return !card0Visible && !anyPlayCardVisible;
}

}  // namespace gamescreen
