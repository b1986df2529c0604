// The team editor's picture fields and lists, the goal sound and the arena sound slots.
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"
#include "team/edit/TeamMedia.h"

namespace {

using team::TeamPicture;

// Each file gets the same 64 bytes of 'x', so the lists below can only be telling pictures from
// sounds by name, not by content.
void touch(const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << std::string(64, 'x'); }

TEST(TeamMedia, AssignStoresBareNamesCutToTheirField) {
    struct Case {
        TeamPicture kind;
        std::string chosen;
        bool taken;
        std::string stored;
    };
    // 41 letters and a four-character ending make 45. The logo field keeps the first 40, all of
    // them 'a', so the ending is lost, while the coach field holds all 45.
    const std::string long45 = std::string(41, 'a') + ".jpg";
    const Case cases[] = {
        {TeamPicture::Logo, "Harbor.gif", true, "Harbor.gif"},
        {TeamPicture::Logo, "", true, ""},  // no choice blanks the field
        {TeamPicture::HomeUniform, " home.JPEG ", true, "home.JPEG"},
        {TeamPicture::Coach, " coach.bmp", true, " coach.bmp"},  // only uniforms are trimmed
        {TeamPicture::Logo, long45, true, long45.substr(0, 40)},
        {TeamPicture::Coach, long45, true, long45},
        {TeamPicture::VerticalIce, "../rink.jpg", false, "old.jpg"},
        {TeamPicture::Arena, "arena.png", false, "old.jpg"},
    };
    for (const Case& c : cases) {
        // A fresh record seeded with "old.jpg" tells the outcomes apart: a refused choice leaves
        // that name, while an accepted empty choice replaces it with "".
        core::TeamRecord t;
        team::PictureField(t, c.kind) = "old.jpg";
        EXPECT_EQ(team::AssignTeamPicture(t, c.kind, c.chosen), c.taken) << c.chosen;
        EXPECT_EQ(team::PictureField(t, c.kind), c.stored) << c.chosen;
    }
    core::TeamRecord t;
    team::AssignTeamPicture(t, TeamPicture::RoadUniform, "road.jpg");
    team::AssignTeamPicture(t, TeamPicture::HorizontalIce, "flat.wmf");
    EXPECT_EQ(t.UniformFiles[0], "road.jpg");
    EXPECT_EQ(t.HorizontalIceFile, "flat.wmf");
    EXPECT_EQ(t.VerticalIceFile, "");
}

TEST(TeamMedia, ListsAndTheShownPictureComeFromTheFolder) {
    pelvane::test::TempFolder dir;
    for (const char* f :
         {"b.JPG", "a.jpeg", "c.gif.bak", "logo.jpg", "note.txt", "x.wav", "y.WAV2", "z.mp3", "w.mp3x"})
        touch(dir.path() / f);
    // "c.gif.bak" counts as a picture although its picture ending is not the last part of the
    // name.
    EXPECT_EQ(team::PictureFileList(dir.path()),
              (std::vector<std::string>{"a.jpeg", "b.JPG", "c.gif.bak", "logo.jpg"}));
    // "y.WAV2" passes but "w.mp3x" does not, so extra characters are tolerated after the wav
    // ending only. The goal sound list is narrower and drops both "y.WAV2" and "z.mp3".
    EXPECT_EQ(team::SoundFileList(dir.path()), (std::vector<std::string>{"x.wav", "y.WAV2", "z.mp3"}));
    EXPECT_EQ(team::GoalSoundFileList(dir.path()), (std::vector<std::string>{"x.wav"}));

    // A name of no picture ending (or none) shows "Logo.jpg", found in any letter case.
    const std::pair<std::string, std::string> shown[] = {
        {"b.JPG   ", "b.JPG"}, {"a.jpeg", "a.jpeg"}, {"team.png", "logo.jpg"}, {"", "logo.jpg"}};
    for (const auto& [field, file] : shown) {
        const auto p = team::ShownTeamPicture(dir.path(), field);
        ASSERT_TRUE(p) << field;
        EXPECT_EQ(p->filename().string(), file) << field;
    }
    // A picture name that isn't in the folder gives nothing; the logo stands in only when the
    // field has no picture ending.
    EXPECT_FALSE(team::ShownTeamPicture(dir.path(), "gone.jpg"));
    EXPECT_FALSE(team::ShownTeamPicture(dir.path(), "../b.JPG"));
}

TEST(TeamMedia, GoalSoundAndArenaSlots) {
    core::TeamRecord t;
    EXPECT_FALSE(team::AssignHomeGoalSound(t, ""));
    EXPECT_EQ(team::HomeGoalFrameCaption(t), "Home Goal Wav(None)");
    // The record keeps the name without its ending and at most 36 characters of it, so 41 letters
    // are cut to 36.
    const std::pair<std::string, std::string> cases[] = {
        {"horn.wav", "horn"}, {"song.mp3", "song"}, {std::string(41, 's') + ".wav", std::string(36, 's')}};
    for (const auto& [file, stored] : cases) {
        ASSERT_TRUE(team::AssignHomeGoalSound(t, file));
        EXPECT_EQ(t.GoalSoundFile, stored);
        EXPECT_EQ(t.GoalSoundFlag, 1);
    }
    t.GoalSoundFile = "horn";
    EXPECT_EQ(team::HomeGoalFrameCaption(t), "Home Goal Wav(horn.wav)");
    team::DeleteHomeGoalSound(t);
    EXPECT_EQ(team::HomeGoalFrameCaption(t), "Home Goal Wav(None)");

    const std::vector<std::string> effects = team::ArenaEffectNames();
    ASSERT_EQ(effects.size(), 8u);
    EXPECT_EQ(effects[0], "Timeout/Stoppage 1 of 5");
    EXPECT_EQ(effects[4], "Timeout/Stoppage 5 of 5");
    EXPECT_EQ(effects[7], "Crowd Fight Reaction");

    core::TeamSoundsRecord sounds;
    team::StoreArenaSound(sounds, 6, 9, "boo.wav");
    // A slot set to no sound holds a line of 50 dashes rather than an empty string, so
    // namesSoundFile has to tell it from a file name.
    team::StoreArenaSound(sounds, 0, 0, team::NoSoundLine());
    EXPECT_EQ(sounds.sound(6, 9), "boo.wav");
    EXPECT_EQ(sounds.sound(0, 0), std::string(50, '-'));
    EXPECT_FALSE(core::TeamSoundsRecord::namesSoundFile(sounds.sound(0, 0)));
}

}  // namespace
