#pragma once
// The game's own words: situations ("FACEOFF-CENTER-1", "OFFENSE-ZONE"), play calls, results,
// follow-ups and rush kinds. In memory they are `Word` values, compared as values; their text
// appears only where the game shows or stores them (narration, the play log, stored games, the
// screen), through `Text` and `WordFromText`. The one table below holds every text; a word that
// is not in it does not compile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace engine {

#define PELVANE_GAME_WORDS(X)                                     \
    X(Empty, "")                                                  \
    X(None, "NONE")                                               \
    /* sim-to stop points of the game clock */                    \
    X(ZoomEnd1, "End 1st Period")                                 \
    X(Zoom1At10, "1st Period - 10 Minutes")                       \
    X(Zoom1At5, "1st Period - 5 Minutes")                         \
    X(Zoom1At2, "1st Period - 2 Minutes")                         \
    X(ZoomEnd2, "End 2nd Period")                                 \
    X(Zoom2At10, "2nd Period - 10 Minutes")                       \
    X(Zoom2At5, "2nd Period - 5 Minutes")                         \
    X(Zoom2At2, "2nd Period - 2 Minutes")                         \
    X(ZoomEnd3, "End 3rd Period")                                 \
    X(Zoom3At10, "3rd Period - 10 Minutes")                       \
    X(Zoom3At5, "3rd Period - 5 Minutes")                         \
    X(Zoom3At2, "3rd Period - 2 Minutes")                         \
    X(Zoom3At1, "3rd Period - 1 Minute")                          \
    /* situations */                                              \
    X(Faceoff, "FACEOFF")                                         \
    X(FaceoffCenter, "FACEOFF-CENTER")                            \
    X(FaceoffCenter1, "FACEOFF-CENTER-1")                         \
    X(FaceoffCenter2, "FACEOFF-CENTER-2")                         \
    X(FaceoffDefense11, "FACEOFF-DEFENSE-1-1")                    \
    X(FaceoffDefense12, "FACEOFF-DEFENSE-1-2")                    \
    X(FaceoffDefense21, "FACEOFF-DEFENSE-2-1")                    \
    X(FaceoffDefense22, "FACEOFF-DEFENSE-2-2")                    \
    X(FaceoffNeutral11, "FACEOFF-NEUTRAL-1-1")                    \
    X(FaceoffNeutral12, "FACEOFF-NEUTRAL-1-2")                    \
    X(FaceoffNeutral21, "FACEOFF-NEUTRAL-2-1")                    \
    X(FaceoffNeutral22, "FACEOFF-NEUTRAL-2-2")                    \
    X(Offense, "OFFENSE")                                         \
    X(OffenseZone, "OFFENSE-ZONE")                                \
    X(OffenseShooter, "OFFENSE-SHOOTER")                          \
    X(NeutralZone, "NEUTRAL-ZONE")                                \
    X(NeutralZoneRetreat, "NEUTRAL-ZONE-RETREAT")                 \
    X(DefenseZone, "DEFENSE-ZONE")                                \
    X(DefenseZoneRetreat, "DEFENSE-ZONE-RETREAT")                 \
    X(Rush, "RUSH")                                               \
    X(PenaltyShot, "PENALTY-SHOT")                                \
    X(Shootout, "SHOOTOUT")                                       \
    X(Continue, "CONTINUE")                                       \
    X(ContinueBox, "CONTINUE-BOX")                                \
    /* play calls */                                              \
    X(Balanced, "BALANCED")                                       \
    X(Safe, "SAFE")                                               \
    X(Aggressive, "AGGRESSIVE")                                   \
    X(Shoot, "SHOOT")                                             \
    X(Pass, "PASS")                                               \
    X(PassSafe, "PASS-SAFE")                                      \
    X(Clear, "CLEAR")                                             \
    X(Retreat, "RETREAT")                                         \
    X(Penetrate, "PENETRATE")                                     \
    X(SkatePass, "SKATE/PASS")                                    \
    X(DumpChase, "DUMP/CHASE")                                    \
    X(PlayShoot, "PLAY-SHOOT")                                    \
    X(PlayTo, "PLAY-TO")                                          \
    X(Advance, "ADVANCE")                                         \
    X(EndPeriod, "ENDPERIOD")                                     \
    X(Shooter, "SHOOTER")                                         \
    X(Recover, "RECOVER")                                         \
    X(WrapAround, "WRAP-AROUND")                                  \
    X(Rebound, "REBOUND")                                         \
    X(ReboundShot, "REBOUND-SHOT")                                \
    X(Takeaway, "TAKEAWAY")                                       \
    /* faceoff calls, and the draw choice of a computer side */   \
    X(DrawForward, "DRAW FORWARD")                                \
    X(DrawBack, "DRAW BACK")                                      \
    X(Normal, "NORMAL")                                           \
    X(Computer, "COMPUTER")                                       \
    /* results */                                                 \
    X(Goal, "GOAL")                                               \
    X(Save, "SAVE")                                               \
    X(SaveFreeze, "SAVE-FREEZE")                                  \
    X(Miss, "MISS")                                               \
    X(Block, "BLOCK")                                             \
    X(To, "TO")                                                   \
    X(ToDefense, "TO-DEFENSE")                                    \
    X(ToNeutral, "TO-NEUTRAL")                                    \
    X(ToRush, "TO-RUSH")                                          \
    X(ToClear, "TO-CLEAR")                                        \
    X(Penalty, "PENALTY")                                         \
    X(Fight, "FIGHT")                                             \
    X(Offsides, "OFFSIDES")                                       \
    X(Offside, "OFFSIDE")                                         \
    X(Icing, "ICING")                                             \
    X(MoveUp, "MOVE-UP")                                          \
    X(Delay, "DELAY")                                             \
    X(NoPlay, "NO-PLAY")                                          \
    X(NoShot, "NO-SHOT")                                          \
    X(PuckFrozen, "PUCK-FROZEN")                                  \
    X(Hit, "HIT")                                                 \
    X(HitTakeaway, "HIT/TAKEAWAY")                                \
    X(Giveaway, "GIVEAWAY")                                       \
    X(Lost, "LOST")                                               \
    X(Injury, "INJURY")                                           \
    X(ClearGoal, "CLEAR-GOAL")                                    \
    X(ClearSave, "CLEAR-SAVE")                                    \
    X(ShootoutSave, "SHOOTOUT-SAVE")                              \
    X(ShootoutGoal, "SHOOTOUT-GOAL")                              \
    X(ShootoutMiss, "SHOOTOUT-MISS")                              \
    X(Hold, "HOLD")                                               \
    /* what follows a save, and the delayed penalty's kind */     \
    X(GoaliePass, "GOALIE-PASS")                                  \
    X(Freeze, "FREEZE")                                           \
    X(Dive, "DIVE")                                               \
    X(ReboundOffenseZone, "REBOUND-OFFENSE-ZONE")                 \
    X(ReboundNeutralZone, "REBOUND-NEUTRAL-ZONE")                 \
    X(ReboundOutOfPlay, "REBOUND-OUT-OF-PLAY")                    \
    X(Misc, "MISC")                                               \
    /* rush kinds: attackers against defenders */                 \
    X(Rush1On0, "1-0")                                            \
    X(Rush2On1, "2-1")                                            \
    X(Rush3On1, "3-1")                                            \
    X(Rush3On2, "3-2")                                            \
    X(Rush4On1, "4-1")                                            \
    X(Rush5On1, "5-1")                                            \
    /* the call words a network client sends besides the calls */ \
    X(TimeoutCall, "TIME")

enum class Word : std::uint8_t {
#define PELVANE_WORD_ENUM(name, text) name,
    PELVANE_GAME_WORDS(PELVANE_WORD_ENUM)
#undef PELVANE_WORD_ENUM
};

inline constexpr std::array kWordTexts = {
#define PELVANE_WORD_TEXT(name, text) std::string_view(text),
    PELVANE_GAME_WORDS(PELVANE_WORD_TEXT)
#undef PELVANE_WORD_TEXT
};
inline constexpr std::size_t kWordCount = kWordTexts.size();

// The text the game shows and stores for a word.
constexpr std::string_view Text(Word w) { return kWordTexts[static_cast<std::size_t>(w)]; }

// The word of a stored or entered text; nothing when the text is no word of the game.
std::optional<Word> WordFromText(std::string_view text);

// Writes the word's text (test messages, logs).
std::ostream& operator<<(std::ostream& out, Word w);

// The heads that the game tests a word for ("FACEOFF-..." is a faceoff of any spot).
enum class WordHead : std::uint8_t { Faceoff, Offense, Off, To, Continue };

namespace words_detail {
inline constexpr std::array<std::string_view, 5> kHeads = {"FACEOFF", "OFFENSE", "OFF", "TO", "CONTINUE"};
// Bit h of a word's mask: its text begins with head h. Worked out once, at compile time.
inline constexpr std::array<std::uint8_t, kWordCount> kHeadMasks = [] {
    std::array<std::uint8_t, kWordCount> masks{};
    for (std::size_t w = 0; w < kWordCount; ++w)
        for (std::size_t h = 0; h < kHeads.size(); ++h)
            if (kWordTexts[w].starts_with(kHeads[h])) masks[w] |= static_cast<std::uint8_t>(1u << h);
    return masks;
}();
}  // namespace words_detail

constexpr bool StartsWith(Word w, WordHead head) {
    return (words_detail::kHeadMasks[static_cast<std::size_t>(w)] >> static_cast<unsigned>(head)) & 1u;
}
constexpr bool IsFaceoff(Word w) { return StartsWith(w, WordHead::Faceoff); }
// "OFFENSE-ZONE" and "OFFENSE-SHOOTER": the attacking side set up in the offensive zone.
constexpr bool IsOffenseSituation(Word w) { return w == Word::OffenseZone || w == Word::OffenseShooter; }

}  // namespace engine
