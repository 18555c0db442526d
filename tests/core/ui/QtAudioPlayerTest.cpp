#include "platform/qt/QtAudioPlayer.h"

#include "Fakes.h"
#include "TempDir.h"
#include "core/Sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

// Machines without a sound device (build servers) must run silently: the player is
// unusable from the start and the sounds switch themselves off without a message.
TEST(QtAudioPlayer, WithoutASoundDeviceSoundIsOffSilently) {
    platform::qt::selectMediaBackend();
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound device";
    TempDir dir;
    const std::string intro = dir.write("dat/wav/intro.wav", "RIFF");
    dir.write("dat/wav/meer.wav", "RIFF");
    fakes::Services fake(dir.path().string());
    core::AppState state(fake.services);
    state.settings.einstellungen.sound = core::RandomSounds;
    platform::qt::QtAudioPlayer player;
    EXPECT_FALSE(player.usable());
    EXPECT_FALSE(player.open(intro));
    EXPECT_FALSE(player.play());
    player.stop();
    player.close();

    core::Sound sound(state, player);
    sound.startIntro();
    sound.startBackground();
    EXPECT_FALSE(sound.usable());
    EXPECT_FALSE(sound.introOn());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}
