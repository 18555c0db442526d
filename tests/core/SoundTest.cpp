/*
 * Exercises Sound against a fake audio player: which files play, in what order, and how the sound
 * settings and dialogs react. The settings come from an AppState built on fake services in a
 * temporary folder. Each test writes sound files below dat/wav, picks a sound mode in the
 * settings, builds a Sound and calls startIntro first. It then moves playback on with
 * startBackground, applyChoice or the player's finishPlay. It checks the player's list of plays
 * and its opened file, the settings written back, and the dialogs that were shown.
 */
#include "core/Sound.h"

#include "FakeAudioPlayer.h"
#include "Fakes.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <set>

using namespace core;

namespace {

// Members are built in declaration order. dir must come before fake, which takes dir's path, and
// fake must come before state, which takes fake.services.
struct SoundFixture : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    fakes::AudioPlayer player;
    AppState state{fake.services};

    // Writes a file below dat/wav whose whole content is the four bytes RIFF, and returns its
    // path.
    std::string wav(const std::string& name) { return dir.write("dat/wav/" + name, "RIFF"); }
    // The intro and three background sounds, in mixed case, and a file that is no sound.
    void installSounds() {
        wav("INTRO.WAV");
        wav("regen.wav");
        wav("Wald.WAV");
        wav("meer.wav");
        // A non-WAV file in the same folder must stay out of the play list.
        dir.write("dat/wav/liesmich.txt", "x");
    }
    // The intro's path with the upper-case spelling that installSounds writes.
    std::string intro() { return dir.file("dat/wav/INTRO.WAV"); }
    // Each finishPlay ends the current play, and Sound is expected to react by starting the next
    // file.
    void finishPlays(int n) {
        for (int i = 0; i < n; ++i)
            player.finishPlay();
    }
};

} // namespace

TEST_F(SoundFixture, RandomPlayGivesEveryFileOnceBeforeAnyRepeats) {
    installSounds();
    state.settings.einstellungen.sound = RandomSounds;
    Sound sound(state, player);
    sound.startIntro();
    // startIntro seeds the random source exactly once, through the fake clock.
    EXPECT_EQ(fake.clock.randomizeCalls, 1);
    // Only the intro has played so far.
    ASSERT_EQ(player.plays, std::vector<std::string>{intro()});
    // The play list holds every sound file except the intro, whatever the case of its name.
    EXPECT_EQ(sound.playList(),
              (std::vector<std::string>{dir.file("dat/wav/Wald.WAV"), dir.file("dat/wav/meer.wav"),
                                        dir.file("dat/wav/regen.wav")}));
    // startBackground adds no play while the intro is still running; the background starts only
    // when the intro ends.
    sound.startBackground(); // the end of the intro starts the background sound
    EXPECT_EQ(player.plays.size(), 1u);

    // Seven ends give eight plays in all: index 0 is the intro, 1–3 the first round, 4–6 the
    // second, and 7 begins a third.
    finishPlays(7);
    ASSERT_EQ(player.plays.size(), 8u);
    const std::set<std::string> firstRound(player.plays.begin() + 1, player.plays.begin() + 4);
    const std::set<std::string> secondRound(player.plays.begin() + 4, player.plays.begin() + 7);
    // A round of three distinct names means no file repeats before all three have played.
    EXPECT_EQ(firstRound.size(), 3u);
    EXPECT_EQ(secondRound.size(), 3u);
    EXPECT_EQ(firstRound.count(intro()), 0u);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(SoundFixture, OneSoundRepeatsWithoutIntro) {
    installSounds();
    const std::string regen = dir.file("dat/wav/regen.wav");
    state.settings.einstellungen.sound = OneSound;
    state.settings.einstellungen.soundname = regen;
    state.settings.general.introspielen = false;
    Sound sound(state, player);
    sound.startIntro();
    // With introspielen false, the intro is only opened, not played.
    EXPECT_TRUE(player.plays.empty()); // the intro is opened but not played
    EXPECT_EQ(player.opened, intro());
    sound.startBackground();
    finishPlays(3);
    // startBackground plays regen once, and each of the three ends replays it: four plays of the
    // same file.
    EXPECT_EQ(player.plays, std::vector<std::string>(4, regen));
    EXPECT_TRUE(sound.usable());
}

TEST_F(SoundFixture, AnEmptyPlayListSwitchesTheSoundOffSilently) {
    // A lower-case intro.wav still counts as the intro, so no dialog appears; but no other sound
    // exists.
    wav("intro.wav");
    state.settings.einstellungen.sound = RandomSounds;
    Sound sound(state, player);
    sound.startIntro();
    // The intro's end finds an empty play list, so the mode falls back to NoSound with no further
    // play and nothing left open.
    player.finishPlay();
    EXPECT_EQ(state.settings.einstellungen.sound, NoSound);
    EXPECT_EQ(player.plays.size(), 1u);
    EXPECT_TRUE(player.opened.empty());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(SoundFixture, WithoutASoundDeviceEverythingStaysSilent) {
    installSounds();
    // Makes the fake player report that no sound device exists.
    player.isUsable = false;
    state.settings.einstellungen.sound = RandomSounds;
    Sound sound(state, player);
    sound.startIntro();
    sound.startBackground();
    EXPECT_FALSE(sound.usable());
    EXPECT_FALSE(sound.introOn());
    EXPECT_TRUE(state.settings.general.introspielen); // only this run is silent
    // Without a device, even a missing file is accepted without a dialog, and nothing plays.
    EXPECT_TRUE(sound.applyChoice(OneSound, dir.file("fehlt.wav"), fake.dialogs));
    EXPECT_TRUE(player.plays.empty());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(SoundFixture, AMissingIntroIsReportedAndSwitchesSoundOff) {
    // Only a background sound exists; the intro is missing.
    wav("meer.wav");
    state.settings.einstellungen.sound = RandomSounds;
    Sound sound(state, player);
    sound.startIntro();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Die Datei INTRO.WAV wurde nicht gefunden!\rInstallieren Sie KALIDORA 98 erneut "
              "oder Sie werden\rkein Sound zur Verfügung haben.");
    EXPECT_FALSE(sound.usable());
    EXPECT_FALSE(sound.introOn());
    // After the intro failure, starting the background still plays nothing.
    sound.startBackground();
    EXPECT_TRUE(player.plays.empty());
}

TEST_F(SoundFixture, ASoundFileThatCannotBePlayedMakesThePlayerUnusable) {
    wav("intro.wav");
    state.settings.einstellungen.sound = OneSound;
    // The chosen file does not exist, so trying to play it after the intro makes the player
    // unusable.
    state.settings.einstellungen.soundname = dir.file("dat/wav/geloescht.wav");
    Sound sound(state, player);
    sound.startIntro();
    player.finishPlay();
    EXPECT_FALSE(sound.usable());
    EXPECT_EQ(player.plays.size(), 1u); // only the intro
}

TEST_F(SoundFixture, ChoosingOneSoundChecksTheFileAndPlaysIt) {
    installSounds();
    Sound sound(state, player);
    sound.startIntro();
    player.finishPlay();

    // A missing file is refused: applyChoice returns false, shows one error, and the mode ends as
    // NoSound.
    EXPECT_FALSE(sound.applyChoice(OneSound, dir.file("dat/wav/fehlt.wav"), fake.dialogs));
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(fake.dialogs.shown[0].text, "Es muss eine gültige Sound-Datei angegeben werden!");
    EXPECT_EQ(state.settings.einstellungen.sound, NoSound);

    const std::string meer = dir.file("dat/wav/meer.wav");
    // A valid file is stored in the settings, becomes the only entry of the play list, and starts
    // playing at once.
    EXPECT_TRUE(sound.applyChoice(OneSound, meer, fake.dialogs));
    EXPECT_EQ(state.settings.einstellungen.sound, OneSound);
    EXPECT_EQ(state.settings.einstellungen.soundname, meer);
    EXPECT_EQ(sound.playList(), std::vector<std::string>{meer});
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(player.plays.back(), meer);

    // Switching to NoSound stops playback, and a later finishPlay starts nothing new.
    EXPECT_TRUE(sound.applyChoice(NoSound, meer, fake.dialogs));
    EXPECT_EQ(state.settings.einstellungen.sound, NoSound);
    EXPECT_FALSE(player.playing);
    player.finishPlay();
    EXPECT_EQ(player.plays.back(), meer);
    // Still only the first error dialog.
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
}

TEST_F(SoundFixture, RandomSoundsWithOnlyTheIntroWarnsAndEndsWithoutSound) {
    wav("INTRO.WAV");
    Sound sound(state, player);
    sound.startIntro();
    // RandomSounds with no file besides the intro is accepted, but it warns and falls back to
    // NoSound.
    EXPECT_TRUE(sound.applyChoice(RandomSounds, "", fake.dialogs));
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Sie haben keine zusätzlichen WAV-Dateien im Verzeichnis \\DAT\\WAV.\rWählen Sie "
              "eine andere Sound-Option oder Sie werden kein Sound hören.");
    EXPECT_EQ(state.settings.einstellungen.sound, NoSound);
    EXPECT_FALSE(player.playing);
}

TEST_F(SoundFixture, SwitchingFromRandomPlayToOneSoundRepeatsThatFile) {
    installSounds();
    state.settings.einstellungen.sound = RandomSounds;
    state.settings.general.introspielen = false;
    Sound sound(state, player);
    sound.startIntro();
    sound.startBackground();
    player.finishPlay(); // two files of the random round have been played
    const std::string wald = dir.file("dat/wav/Wald.WAV");
    ASSERT_TRUE(sound.applyChoice(OneSound, wald, fake.dialogs));
    // Changing the choice clears the record of files already played in the random round.
    EXPECT_TRUE(sound.played().empty());
    // applyChoice already started Wald once; three more ends make the last four plays all Wald.
    finishPlays(3);
    EXPECT_EQ(std::vector<std::string>(player.plays.end() - 4, player.plays.end()),
              std::vector<std::string>(4, wald));
}
