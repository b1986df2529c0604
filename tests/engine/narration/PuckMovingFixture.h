/*
 * Sets up a seeded game for the puck-moving tests and checks the lines it tells against lists of
 * allowed wordings. A test builds the environment, changes what its case needs in the game, runs a
 * narration routine through a context, then reads the lines back. Each line is matched whole
 * against patterns made from the wordings, with the player numbers left open. The lists are plain
 * strings, so a test can join several of them with wordings of its own before they become
 * patterns.
 */
#pragma once
// The puck-moving narration's fixture: the game of the narration fixture with the short names the
// entry and rush lines use, a marker in place of the loose-puck battle, and the wordings each line
// may be.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "NarrationFixture.h"
#include "engine/narration/ShotNarration.h"

namespace narration_test {

using engine::Word;

// The game of the fixture with the short names the entry and rush lines use, the step starting in
// the visitors' defensive zone.
// The loose-puck battle has its own wordings and tests; here it leaves one marker line, so the
// lines around it are checked against the puck-moving wordings alone.
struct BattleMarker : engine::ShotNarration {
    // Sides are numbered 1 and 2, so 0 still here after a run means that no battle was told. A
    // second battle in the same run overwrites the first.
    int winner = 0;  // the side set to win the last battle told
    void DescribePuckBattle(engine::GameContext& ctx) override {
        // Read at the moment of the call, because a test may start the field at one side and
        // expect the routine to have changed it before the battle: set to 2 beforehand, it must
        // read 1 here.
        winner = ctx.game.driver.PuckBattleSide;
        // The text is fixed and no die is rolled for it, so the marker itself does not move the
        // dice that tests compare or count.
        ctx.game.pbp.PbpLines[static_cast<std::size_t>(ctx.game.pbp.NewPbpLine())] = "<battle>";
    }
};

// The narration fixture's environment with the marker battle plugged in and a known starting play.
// Tests overwrite these settings after construction and before they run a routine.
struct PuckEnv : Env {
    BattleMarker battle;
    explicit PuckEnv(std::uint64_t seed) : Env(seed) {
        // Holds the address of this object's own member, so the battle told is the one whose
        // winner the test reads. The registration lasts only as long as this environment.
        services.shotNarration = &battle;
        engine::Game& g = *game;
        // Sides and slots count from 1. The short names become the slot names, such as V2 or H4,
        // which is the letter and digit form the patterns expect. A test that renames a player has
        // to set both names itself.
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 6; ++slot)
                g.Sides.SidePlayers[side][slot].ShortName = g.Sides.SlotNames[side][slot];
        g.resolution.StartSituation = Word::DefenseZone;
        g.flow.PlaySituation = Word::DefenseZone;
        // Together with the save below, this leaves the dump-in chance at its base: 35, taken when
        // the die is below it, gives 34 plays in 100. An aggressive or safe call, or a turnover,
        // shifts that number.
        g.flow.PlayCall = Word::Balanced;
        g.flow.PlayResult = Word::Save;
    }
    std::vector<std::string> all() const {
        std::vector<std::string> out;
        for (int n = 1; n <= lines(); ++n) out.push_back(line(n));
        return out;
    }
    // Marks the given slots as without a stick and leaves earlier marks in place. Taking those of
    // 1, 3, 4 and 5 leaves slot 2 as the one skater who can take a pass. Slots index the array
    // directly, so they must be valid ones.
    void takeSticks(int side, std::initializer_list<int> slots) {
        for (int slot : slots) game->marks.NoStick[side][slot] = 1;
    }
};

// The wordings a line may be, where a V standing alone is any visitor skater and an H standing
// alone any home player; compiled once.
class Wordings {
public:
    Wordings(std::initializer_list<std::string> wordings) : Wordings(std::vector<std::string>(wordings)) {}
    // Compiles one regular expression for each wording. Passing a plain list to a check converts
    // it, and so compiles it, on that call; a loop over many seeds is cheaper with one named
    // object built before it.
    Wordings(const std::vector<std::string>& wordings) {  // NOLINT: lists convert where a line is checked
        // The cast matters for letters beyond ASCII: where char is signed they are negative, and
        // isalnum is undefined for such values.
        auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        for (const std::string& w : wordings) {
            // Characters with a meaning in regular expressions get a backslash below, so ".."
            // accepts just two dots and not any two characters.
            std::string pattern;
            for (std::size_t i = 0; i < w.size(); ++i) {
                const char c = w[i];
                // A letter is alone when neither neighbour is a letter or digit; the ends of the
                // text count as free. In "V has control" the V is alone and becomes V[1-6], while
                // the V of "Visitors will regroup" is followed by an i and stays literal.
                const bool alone = (i == 0 || !alnum(w[i - 1])) && (i + 1 == w.size() || !alnum(w[i + 1]));
                if (alone && (c == 'V' || c == 'H'))
                    pattern += std::string(1, c) + "[1-6]";
                else if (std::string("()[]{}.*+?^$|\\").find(c) != std::string::npos)
                    pattern += std::string("\\") + c;
                else
                    pattern += c;
            }
            // A wording that appears in two joined lists is simply compiled twice, with no effect
            // on the result.
            patterns_.emplace_back(pattern);
        }
    }
    // The pattern has to cover the whole line: "to V" accepts "to V2" but not "to V2 at center",
    // which needs its own entry. An empty list matches nothing.
    bool matches(const std::string& line) const {
        for (const std::regex& re : patterns_)
            if (std::regex_match(line, re)) return true;
        return false;
    }

private:
    std::vector<std::regex> patterns_;
};

// Returns a gtest result instead of a bool so that a failure shows the line in quotes, where stray
// spaces can be seen, and the caller can still add the seed.
inline ::testing::AssertionResult OneOf(const std::string& line, const Wordings& wordings) {
    if (wordings.matches(line)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unknown wording: \"" << line << "\"";
}

// The possession wordings, built in.
inline const std::vector<std::string> kPossession = {"V has control", "V has the puck", "V in possession"};

// A battle for a dumped puck along the boards (the loose-puck narration's board battle), with the
// stock phrases for "in the corner" and "along the boards".
inline const std::vector<std::string> kBoardBattle = [] {
    // The one wording without a place. The loop adds ten for each of two places, giving 21 in
    // total.
    std::vector<std::string> out = {"the puck is moving along the boards"};
    for (const char* where : {"in the corner", "along the boards"}) {
        // A std::string is needed here, since two character pointers cannot be added with a plus.
        const std::string w = where;
        for (const std::string& s :
             {"battling for it " + w, "fighting for the puck " + w, w + " battling for the puck",
              w + " trying to win the puck", "bouncing puck " + w, "pinned " + w, "a scrum now " + w,
              "trying to kick it out " + w, "play is tied up " + w, "battling for the puck " + w})
            out.push_back(s);
    }
    return out;
}();

// Copies the parts one after another, keeping their order and any duplicates, so the shared lists
// stay unchanged.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A pass to open ice takes two lines, "sent ahead to open ice" and then "picked up by V", so both
// are listed. The list accepts them singly; their order has to be tested separately.
inline const std::vector<std::string> kPassAhead = {"played ahead to V",
                                                    "plays it safely to V",
                                                    "plays it to V",
                                                    "headman pass to V",
                                                    "played along the boards to V",
                                                    "long pass to V",
                                                    "moves the puck to V",
                                                    "risky pass to V",
                                                    "played ahead along the boards to V",
                                                    "passed ahead to V",
                                                    "sent ahead to open ice",
                                                    "picked up by V",
                                                    "able to chip the puck to V",
                                                    "chipped on ahead to V",
                                                    "rink-wide pass to V",
                                                    "slides it on ahead to V",
                                                    "slides it to V",
                                                    "V receives the puck",
                                                    "V gets the puck off the boards",
                                                    "played along the wall to V",
                                                    "drop pass for V",
                                                    "the puck is played to V",
                                                    "to V",
                                                    "pass gets through to V",
                                                    "breakout pass to V",
                                                    "long breakout pass to V",
                                                    "passed out of the zone to V",
                                                    "passed ahead to V in the neutral zone",
                                                    "V receives a pass by the bench",
                                                    "moved out with a pass to V",
                                                    "to V at center",
                                                    "to V in the neutral zone",
                                                    "saucer pass to V",
                                                    "hard pass to V",
                                                    "long saucer pass to V",
                                                    "stretch pass to V"};
// Some entries, such as "to V" and "slides it to V", are also in the pass-ahead list, so a match
// does not prove which way the puck went. "Visitors" is the literal team name, and a test that
// renames the team cannot use those entries.
inline const std::vector<std::string> kPassBack = {"leaves it for V",
                                                   "plays it safely to V",
                                                   "to V",
                                                   "played along the boards to V",
                                                   "sent back safely to open ice",
                                                   "picked up by V",
                                                   "passed back to V",
                                                   "able to chip it back to V",
                                                   "chipped back along the boards to V",
                                                   "to V behind the Visitors net",
                                                   "to V behind the Visitors goal",
                                                   "back to V behind the Visitors net",
                                                   "slides it to V",
                                                   "V receives the puck",
                                                   "V gets the puck off the boards",
                                                   "plays it along the wall to V",
                                                   "left back for V",
                                                   "able to play the puck to V",
                                                   "able to play the puck back to V",
                                                   "his pass gets through to V",
                                                   "turns and steers it back for V"};
// "and skates up ice" names nobody, so matching this list does not by itself show who carries the
// puck.
inline const std::vector<std::string> kCarry = {"V starts up ice",
                                                "V carries the puck up ice",
                                                "V stickhandles his way up ice",
                                                "V speeds up the ice",
                                                "V carries the puck through the middle",
                                                "V skates down the side",
                                                "V carries the puck on his stick",
                                                "V advances with the puck",
                                                "V skates down the ice",
                                                "V stickhandles up ice",
                                                "V protects the puck",
                                                "V circles and skates it ahead",
                                                "carried ahead by V",
                                                "moved up ice by V",
                                                "V carries it down the side",
                                                "V skates out",
                                                "V maneuvers up ice",
                                                "dashing down the side is V",
                                                "V turns up ice",
                                                "V turns and skates up ice",
                                                "V accelerates up ice",
                                                "V circles behind the net",
                                                "and skates up ice",
                                                "V carries it out of the zone",
                                                "carried out of the zone by V",
                                                "V skating with it",
                                                "V skating in his own end",
                                                "V skates up ice"};
// The H lines name the checker and the lines about getting past him name no one. A line that opens
// with the carrier, such as "V1 gets around him", does not match here because the whole line is
// compared.
inline const std::vector<std::string> kCheck = {"pressured by H",
                                                "tightly checked by H",
                                                "V has control",
                                                "V has the puck",
                                                "able to deke past him",
                                                "gets around him",
                                                "drives around him",
                                                "protects the puck and gets past him",
                                                "stickhandles around the defender",
                                                "skates around him",
                                                "dekes past him"};

}  // namespace narration_test
