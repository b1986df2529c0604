/*
 * Fills the table of sound file names in two passes. SetDefaultSoundNames must run first, because
 * it blanks every slot of all effects and would wipe the names SetDefaultArenaSoundNames gives to
 * effects 20..27. Effects 28..30 get no name in either pass and stay dashes. Neither routine
 * touches the record's two markers, so a caller that relies on them has to set them itself.
 */
#include "core/records/SoundsRecord.h"

#include "core/Dice.h"

namespace core {

namespace {

// Effects 0..19: a file name stem, its extension and how many numbered files it has (0 for
// one unnumbered file in every slot).
struct EffectDefault {
    const char* stem;
    const char* extension;
    int count;
};

constexpr EffectDefault kEffectDefaults[20] = {
    {"PVN Cheer", ".mp3", 4},
    {"PVN Short Cheer", ".mp3", 3},
    {"PVN Cheer Loud", ".mp3", 3},
    {"PVN Ohh", ".mp3", 2},
    {"PVN Applause", ".mp3", 5},
    {"PVN Boo", ".mp3", 2},
    {"PVN Referee Whistle", ".wav", 3},
    {"PVN HK Pass", ".wav", 10},
    {"PVN HK Puck Hit Boards", ".wav", 2},
    {"PVN HK SlapShot", ".wav", 3},
    {"PVN HK Hit", ".wav", 2},
    {"PVN HK Hit Into Boards", ".wav", 0},
    {"PVN HK Hit Post", ".wav", 0},
    {"PVN HK Wristshot", ".wav", 0},
    {"PVN HK Glove Save", ".wav", 0},
    {"PVN Buzzer", ".wav", 0},
    {"PVN Fight", ".wav", 5},
    {"PVN Punch", ".mp3", 4},
    {"USA_anthem_short", ".mp3", 3},
    {"CAN_anthem_short", ".mp3", 3},
};

// The stoppage music of arena effects 20..24 (slots 0..3), one piece each, from the program's
// own sound package.
constexpr const char* kStoppageMusic[5] = {
    "PVN HK Music Breakout.mp3",  "PVN HK Music Line Change.mp3",  "PVN HK Music Neutral Zone.mp3",
    "PVN HK Music Blue Line.mp3", "PVN HK Music Final Buzzer.mp3",
};

std::string numbered(const char* stem, int number, const char* extension) {
    return std::string(stem) + " " + std::to_string(number) + extension;
}

}  // namespace

void SetDefaultSoundNames(ProgramSoundsRecord& sounds) {
    for (std::string& name : sounds.SoundFileNames) name = kEmptySoundSlot;
    for (int effect = 0; effect < 20; ++effect) {
        const EffectDefault& d = kEffectDefaults[effect];
        for (int slot = 0; slot < ProgramSoundsRecord::kSlots; ++slot) {
            // With a count of 4, slots 0..9 get files 1, 2, 3, 4, 1, 2, 3, 4, 1, 2. Testing for 0
            // first also keeps the remainder from dividing by zero.
            sounds.soundFileName(effect, slot) = d.count == 0
                                                     ? std::string(d.stem) + d.extension
                                                     : numbered(d.stem, slot % d.count + 1, d.extension);
        }
    }
}

void SetDefaultArenaSoundNames(ProgramSoundsRecord& sounds, Dice& dice) {
    for (int n = 1; n <= 5; ++n) {
        // For n = 1 this is effect 20: slots 0..3 get the Breakout piece and slots 4..9 "PVN Crowd
        // Organ 1.mp3".
        const int effect = 19 + n;
        for (int slot = 0; slot < ProgramSoundsRecord::kSlots; ++slot)
            sounds.soundFileName(effect, slot) =
                slot <= 3 ? kStoppageMusic[n - 1] : numbered("PVN Crowd Organ", n, ".mp3");
    }
    // From here each slot takes exactly one roll, 30 in all. Reordering or merging these loops
    // would give other names for the same dice sequence.
    for (int slot = 0; slot < ProgramSoundsRecord::kSlots; ++slot)
        sounds.soundFileName(25, slot) = numbered("PVN Short Cheer", dice.RollDie(5), ".mp3");
    for (int slot = 0; slot < ProgramSoundsRecord::kSlots; ++slot)
        sounds.soundFileName(26, slot) = slot <= 4 ? numbered("PVN Ohh", dice.RollDie(2), ".mp3")
                                                   : numbered("PVN Boo", dice.RollDie(5), ".mp3");
    for (int slot = 0; slot < ProgramSoundsRecord::kSlots; ++slot)
        sounds.soundFileName(27, slot) = numbered("PVN Cheer Loud", dice.RollDie(3), ".mp3");
}

}  // namespace core
