/*
 * Keeps narration wording in a table indexed by kind and variant, and moves it to and from files
 * of fixed-length records. Loading builds the table in layers: the user's file with built-in
 * phrases filling its gaps, the built-in wording for variant 1, then kind 0, the forced variants
 * and the repairs. Later layers overwrite earlier ones, so their order decides the result. Saving
 * settles the file name and numbers the records as loading does, so both reach the same places.
 * The default file is made from the built-in phrases and is not a source for the table.
 */
#include "core/settings/PhraseTable.h"

#include <stdexcept>
#include <utility>

#include "core/settings/ProgramFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// The position is the phrase kind, which also decides the record number in phrase files, so an
// entry inserted midway would shift the later kinds away from their texts in existing files. The
// count must stay at kBuiltInPhraseKinds: with one entry fewer the last pointer would be null, and
// making a std::string from it is undefined. A phrase may exceed 40 characters in memory but is
// cut in a file: kind 210 has 42, and its record ends in "the whist".
const char* const kBuiltInPhrases[kBuiltInPhraseKinds] = {
    "at the point",                                // 0
    "at the left point",                           // 1
    "at the right point",                          // 2
    "at the blue line",                            // 3
    "behind the net",                              // 4
    "at the point",                                // 5
    "in front of the net",                         // 6
    "in the crease",                               // 7
    "in the slot",                                 // 8
    "in the high slot",                            // 9
    "in the low slot",                             // 10
    "on the half boards",                          // 11
    "in the corner",                               // 12
    "along the boards",                            // 13
    "down low",                                    // 14
    "at the faceoff circle",                       // 15
    "on the wing",                                 // 16
    "on the left wing",                            // 17
    "on the right wing",                           // 18
    "in the attacking zone",                       // 19
    "in the neutral zone",                         // 20
    "at center ice",                               // 21
    "in the defensive zone",                       // 22
    "behind his own net",                          // 23
    "shoots",                                      // 24
    "shoots from a bad angle",                     // 25
    "shoots through traffic",                      // 26
    "with a one-timer!",                           // 27
    "with a slap shot",                            // 28
    "with a wrist shot",                           // 29
    "with a snap shot",                            // 30
    "winds up and fires",                          // 31
    "slap shot",                                   // 32
    "wrist shot",                                  // 33
    "snap shot",                                   // 34
    "one timer!",                                  // 35
    "shoots for the empty net",                    // 36
    "redirected by",                               // 37
    "with the deflection",                         // 38
    "weak shot",                                   // 39
    "whiffs on the shot",                          // 40
    "breaks his stick",                            // 41
    "off the post!",                               // 42
    "off the crossbar!",                           // 43
    "missed the net",                              // 44
    "wide of the net",                             // 45
    "missed the net high",                         // 46
    "over the net",                                // 47
    "not even close to the net",                   // 48
    "glove save",                                  // 49
    "blocker save",                                // 50
    "stick save",                                  // 51
    "saved by",                                    // 52
    "saves it",                                    // 53
    "what a save by",                              // 54
    "with an acrobatic save!",                     // 55
    "denied by",                                   // 56
    "and he'll freeze it",                         // 57
    "will play it",                                // 58
    "plays it behind his net",                     // 59
    "leaves the net to play it",                   // 60
    "leaves it behind the net for",                // 61
    "rebound",                                     // 62
    "the puck is loose",                           // 63
    "passes to",                                   // 64
    "fantastic pass by",                           // 65
    "dazzling pass to",                            // 66
    "played ahead to",                             // 67
    "headman pass to",                             // 68
    "on the wing to",                              // 69
    "played along the boards to",                  // 70
    "saucer pass to",                              // 71
    "long pass to",                                // 72
    "leaves it for",                               // 73
    "return pass to",                              // 74
    "passed back to",                              // 75
    "risky pass to",                               // 76
    "plays it safely to",                          // 77
    "tipped ahead by",                             // 78
    "looking to pass",                             // 79
    "bad pass",                                    // 80
    "is cycling the puck in the attacking zone",   // 81
    "the puck comes back out to center",           // 82
    "and it deflects to",                          // 83
    "loose puck",                                  // 84
    "loose puck in front of the net",              // 85
    "loose puck in the slot",                      // 86
    "loose puck in the neutral zone",              // 87
    "loose puck behind the net",                   // 88
    "loose puck in the corner",                    // 89
    "loose puck on the half boards",               // 90
    "deflected to the corner",                     // 91
    "are battling for the loose puck",             // 92
    "are tied up along the boards",                // 93
    "the puck ends up out of play",                // 94
    "shoots it over the glass",                    // 95
    "the puck ends up over the glass",             // 96
    "the puck ends up on the bench",               // 97
    "the puck ends up in the netting",             // 98
    "the net is off its moorings",                 // 99
    "has control",                                 // 100
    "has the puck",                                // 101
    "in possession",                               // 102
    "pressured by",                                // 103
    "looks to make a play",                        // 104
    "dekes",                                       // 105
    "great move by",                               // 106
    "with a spectacular deke!",                    // 107
    "penetrates",                                  // 108
    "gets by a defender",                          // 109
    "stickhandles",                                // 110
    "skating with it",                             // 111
    "circles back",                                // 112
    "stops",                                       // 113
    "waits",                                       // 114
    "gaining speed",                               // 115
    "takes it over the blue line",                 // 116
    "gains the zone",                              // 117
    "skates through the neutral zone",             // 118
    "skating in his own end",                      // 119
    "retreats with it",                            // 120
    "will regroup",                                // 121
    "in trouble",                                  // 122
    "lost the puck",                               // 123
    "they'll bring it back up ice",                // 124
    "dumps it in",                                 // 125
    "will dump it in",                             // 126
    "dumps it to the far corner",                  // 127
    "dumps it to the near corner",                 // 128
    "shot hard around the boards",                 // 129
    "he just gets it deep",                        // 130
    "fires it around the boards",                  // 131
    "and they'll get a new line out",              // 132
    "changes on the fly",                          // 133
    "sends out new skaters",                       // 134
    "sends out new forwards",                      // 135
    "sends out new defensemen",                    // 136
    "needs a line change",                         // 137
    "clears it",                                   // 138
    "clears it to the neutral zone",               // 139
    "cleared back to the neutral zone",            // 140
    "plays it off the glass and out",              // 141
    "sent back out of the zone",                   // 142
    "clears it all the way down the ice",          // 143
    "icing",                                       // 144
    "offsides",                                    // 145
    "comes across offsides",                       // 146
    "that's a 2 line pass",                        // 147
    "delayed offsides",                            // 148
    "called intentional offsides",                 // 149
    "will need to tag up",                         // 150
    "tags up",                                     // 151
    "the icing is waved off",                      // 152
    "that's an illegal forward pass",              // 153
    "faceoff at center ice",                       // 154
    "faceoff in the neutral zone",                 // 155
    "faceoff to the left of",                      // 156
    "faceoff to the right of",                     // 157
    "will face off against",                       // 158
    "The linesman drops the puck",                 // 159
    "wins the draw cleanly",                       // 160
    "comes away with it",                          // 161
    "HE SCORES!",                                  // 162
    "trickles across the line!",                   // 163
    "GOAL!",                                       // 164
    "and in the net!",                             // 165
    "five hole",                                   // 166
    "glove side",                                  // 167
    "glove side high",                             // 168
    "glove side low",                              // 169
    "stick side high",                             // 170
    "stick side low",                              // 171
    "top shelf",                                   // 172
    "will be credited with the goal",              // 173
    "will get an assist",                          // 174
    "unassisted",                                  // 175
    "stolen by",                                   // 176
    "poked away by",                               // 177
    "knocked loose by",                            // 178
    "blocked by",                                  // 179
    "blocks the shot",                             // 180
    "deflected away by",                           // 181
    "takes it away",                               // 182
    "tightly checked by",                          // 183
    "knocked off the puck by",                     // 184
    "hit hard by",                                 // 185
    "checks him into the boards",                  // 186
    "with a huge open ice hit!",                   // 187
    "pass intercepted by",                         // 188
    "picks it off",                                // 189
    "steals it!",                                  // 190
    "is forechecking hard",                        // 191
    "is plugging up the neutral zone",             // 192
    "is on its heels",                             // 193
    "cut off by",                                  // 194
    "tripped by",                                  // 195
    "slashed by",                                  // 196
    "held by",                                     // 197
    "is checked hard from behind by",              // 198
    "dragged down by",                             // 199
    "played it with a high stick",                 // 200
    "caught him with a high stick",                // 201
    "wants a penalty called",                      // 202
    "is being called for",                         // 203
    "delayed penalty on",                          // 204
    "a penalty will be called on",                 // 205
    "a penalty shot is being called!",             // 206
    "will take the penalty shot",                  // 207
    "the refs didn't see it!",                     // 208
    "no call",                                     // 209
    "some pushing and shoving after the whistle",  // 210
    "will drop the gloves!",                       // 211
    "multiple penalties here",                     // 212
    "with a breakaway!",                           // 213
    "on the rush",                                 // 214
    "odd man rush",                                // 215
    "3 on 2 rush",                                 // 216
    "2 on 1 rush",                                 // 217
    "is pulling their goalie",                     // 218
    "is leaving the net",                          // 219
    "comes on as an extra skater",                 // 220
    "We'll go to overtime",                        // 221
    "We'll go to a shootout",                      // 222
    "We'll go to yet another overtime period",     // 223
};

// Variants whose wording is fixed whatever a phrase file holds.
struct ForcedVariant {
    // Kind and variant must lie within the table's range, or PhraseTable::set throws and the load
    // ends there.
    int kind;
    int variant;
    const char* phrase;
};
// These are applied after the user's file and after variant 1, so an entry here wins over both.
// Repeating the kind's built-in phrase, as for kind 213, still has an effect, since the file may
// hold another text for that variant. None of them touches kinds 26, 33 or 185, which
// repairOldWordings works on.
const ForcedVariant kForcedVariants[] = {
    {5, 10, "at the point"},
    {12, 8, "up against the boards"},
    {25, 12, "shoots a tough shot"},
    {25, 13, "fires a tough shot"},
    {34, 8, "quick shot"},
    {61, 15, "pass to the corner for"},
    {64, 11, "passes it to"},
    {64, 14, "gives to"},
    {101, 7, "has it"},
    {131, 7, "sends it hard around the boards"},
    {213, 10, "with a breakaway!"},
    {213, 17, "with a breakaway!"},
};

// Counted from 0 here, while season months count from 1: month 5 is entry 4, "January".
const char* const kSeasonMonths[12] = {"September", "October", "November", "December", "January", "February",
                                       "March",     "April",   "May",      "June",     "July",    "August"};

// Wordings that older phrase files carried and that no longer read well.
void repairOldWordings(PhraseTable& t) {
    // Both wordings are taken as copies, because get returns a reference into the table that the
    // loop is changing. Variant 1 must already hold the built-in phrase, "hit hard by" and "wrist
    // shot", so the repairs can only come after the loading loop.
    const std::string hitHard = t.get(185, 1);
    const std::string wristShot = t.get(33, 1);
    for (int v = 1; v <= kPhraseVariantLimit; ++v) {
        // The text is not trimmed, so it must begin with "a " exactly. compare takes no more
        // characters than there are, so an empty or one-letter text simply fails to match.
        if (t.get(185, v).compare(0, 2, "a ") == 0) t.set(185, v, hitHard);
        if (platform::TrimSpaces(t.get(33, v)) == "wrists it") t.set(33, v, wristShot);
        // This one gets its own mended wording, as variant 1 of the kind says something else,
        // "shoots through traffic".
        if (platform::TrimSpaces(t.get(26, v)) == "shoots through bodies in from")
            t.set(26, v, "shoots through bodies in front");
    }
}

// The default file and the user's file are both written through here, so a phrase is stored the
// same way in either.
platform::Bytes phraseRecordBytes(const std::string& phrase) {
    PhraseRecord r;
    r.raw.assign(PhraseRecord::kLength, ' ');  // an empty phrase is a blank record, not zeros
    r.Phrase = phrase;
    return platform::packRecord(r);
}

}  // namespace

// The reference stays bound to the table's element, so a later set of the same kind and variant
// changes the text it shows. Copy it to keep the old one.
const std::string& PhraseTable::get(int kind, int variant) const {
    // Static, so that the reference returned for a stray kind outlives the call.
    static const std::string kEmpty;
    return inRange(kind, variant) ? texts_[elementNumber(kind, variant)] : kEmpty;
}

void PhraseTable::set(int kind, int variant, std::string text) {
    // Without this check a stray kind could land on another phrase: kind 301, variant 1 gives 1 *
    // 301 + 301 = 602, which is the element of kind 0, variant 2. The range is wider than that of
    // the files, so kinds 251..300 can be set although they are not saved.
    if (!inRange(kind, variant))
        throw std::out_of_range("phrase kind " + std::to_string(kind) + ", variant " +
                                std::to_string(variant) + " is outside the phrase table");
    texts_[elementNumber(kind, variant)] = std::move(text);
}

// Returning an empty text rather than null lets callers pass the result straight to a std::string.
const char* BuiltInPhrase(int kind) {
    return kind >= 0 && kind < kBuiltInPhraseKinds ? kBuiltInPhrases[kind] : "";
}

platform::Bytes BuildDefaultPhraseFile() {
    platform::RecordFile records({}, PhraseRecord::kLength);
    // Starts at kind 1, as kind 0 has no record: for kind 0, variant 1 PhraseRecordNumber would
    // wrap round to a huge number. The last record is that of kind 250, variant 20: 249 * 20 + 20
    // = 5000.
    for (int k = 1; k <= kStoredPhraseKinds; ++k) {
        // Packed once per kind, since its 20 variants share the text. For kinds 224..250
        // BuiltInPhrase gives an empty text, which becomes a blank record.
        const platform::Bytes record = phraseRecordBytes(BuiltInPhrase(k));
        for (int v = 1; v <= kPhraseVariantLimit; ++v) records.write(PhraseRecordNumber(k, v), record);
    }
    return records.image();
}

// With outer blanks, " my.HKP " gives "my.HKP", while "my.txt" gives the standard name.
std::string SettlePhraseFileName(const std::string& pbpPhraseFile) {
    const std::string name = platform::TrimSpaces(pbpPhraseFile);
    // Only a name inside the program folder: a path would let a phrase save overwrite any file.
    if (name.size() < 3 || !platform::isBareFileName(name)) return kStandardPhraseFileName;
    // Only the last three letters count and no dot is required, so "myhkp" passes. The length test
    // above keeps size() - 3 from wrapping below zero. The default file's name, "HCKYpbp", ends in
    // "pbp" and so falls back to the standard name, which keeps a phrase save away from that file.
    if (platform::asciiLower(name.substr(name.size() - 3)) != "hkp") return kStandardPhraseFileName;
    return name;
}

// The table is not emptied first: kinds 251..300, and variant 0 of every kind, keep what they held
// before the call.
void LoadPlayByPlayPhrases(PhraseTable& phraseTable, DefaultPhraseList& defaultPhrases,
                           SeasonMonthNameList& seasonMonthNames, std::string& pbpPhraseFile,
                           const fs::path& programFolder, std::vector<std::string>* notes) {
    // Runs to kind 300 rather than 223, so that kinds without a built-in phrase lose whatever text
    // the list held before.
    for (int k = 0; k <= kPhraseKindLimit; ++k)
        defaultPhrases[static_cast<std::size_t>(k)] = BuiltInPhrase(k);

    // The default file is rebuilt from the built-in phrases whenever it is short; it exists so
    // that the phrase editor can offer the built-in wording as a file.
    const fs::path defaultFile = platform::findInFolder(programFolder, kDefaultPhraseFileName);
    // Has to come before the open below, so that an overlong file counts as missing. The limit
    // works out at 4 * 301 * 20 * 40 = 963200 bytes, well above the 200000 of a full file.
    SetAsideOverlongProgramFile(defaultFile, kLongestPhraseFile, notes);
    const platform::RecordFile defaults = platform::RecordFile::open(defaultFile, PhraseRecord::kLength);
    // Only the length is checked: a file of 150000 bytes or more stays as it is, whatever it
    // holds. That does not alter the narration, as the built-in phrases in memory come from the
    // program and not from this file.
    if (defaults.byteLength() < kDefaultPhraseFileMinimumLength)
        platform::writeFileAtomic(defaultFile, BuildDefaultPhraseFile());

    // Settled before the path is built. The caller's string changes with it, so a later save given
    // that string goes to the same file.
    pbpPhraseFile = SettlePhraseFileName(pbpPhraseFile);
    const fs::path userFile = platform::findInFolder(programFolder, pbpPhraseFile);
    SetAsideOverlongProgramFile(userFile, kLongestPhraseFile, notes);
    const platform::RecordFile user = platform::RecordFile::open(userFile, PhraseRecord::kLength);
    // Kinds 224..250 are covered too. Their built-in phrase is empty, so variant 1 ends up empty
    // and variants 2..20 have a text only when the file supplies one that is long enough.
    for (int k = 1; k <= kStoredPhraseKinds; ++k) {
        const std::string& builtIn = defaultPhrases[static_cast<std::size_t>(k)];
        // Kind 25, variant 12, for example, is record 24 * 20 + 12 = 492. Variant 1 is read as
        // well, but its text is replaced after this loop.
        for (int v = 1; v <= kPhraseVariantLimit; ++v) {
            // A record past the end of a short file reads as zeros, i.e. empty.
            std::string text =
                platform::unpackRecord<PhraseRecord>(user.read(PhraseRecordNumber(k, v))).Phrase;
            // A text of four characters gives way to the built-in phrase, and one of five is kept.
            // The shortest built-in phrases, such as "stops" and "waits", have exactly five, so
            // raising the limit would make the load discard them when the user has chosen them for
            // another kind.
            phraseTable.set(k, v, text.size() < kShortestFilePhrase ? builtIn : std::move(text));
        }
        // Variant 1 is the most often heard, so it is always the built-in wording.
        phraseTable.set(k, 1, builtIn);
    }

    // Kind 0 has no records in the phrase files, so its variants are filled here.
    for (int v = 1; v <= kPhraseVariantLimit; ++v) phraseTable.set(0, v, "at the point");
    // Must follow the loading loop, which would otherwise put the file's texts over these.
    for (const ForcedVariant& f : kForcedVariants) phraseTable.set(f.kind, f.variant, f.phrase);
    repairOldWordings(phraseTable);

    for (std::size_t m = 1; m <= 12; ++m) seasonMonthNames[m] = kSeasonMonths[m - 1];
}

// The name is settled here too, so a caller may pass one that has not been through the load.
// Settling a settled name changes nothing.
void SavePlayByPlayPhrases(const PhraseTable& phraseTable, const std::string& pbpPhraseFile,
                           const fs::path& programFolder) {
    // Starts from the file as it is, so that records past 5000 of a longer file stay.
    platform::RecordFile user = platform::RecordFile::open(
        platform::findInFolder(programFolder, SettlePhraseFileName(pbpPhraseFile)), PhraseRecord::kLength);
    // Kind 0 and kinds 251..300 are not written. Variant 1, the forced variants and texts shorter
    // than five characters are written as the table holds them, but the next load puts the fixed
    // or built-in wording back, so a change to one of these lasts only until then.
    for (int k = 1; k <= kStoredPhraseKinds; ++k)
        for (int v = 1; v <= kPhraseVariantLimit; ++v)
            user.write(PhraseRecordNumber(k, v), phraseRecordBytes(phraseTable.get(k, v)));
    user.save();
}

}  // namespace core
