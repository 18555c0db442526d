#pragma once
// The program's sounds: the intro at start and the background sound, either one file
// repeated or every sound file of the program in random order, chained by the player's
// report that a play has ended. The sound mode and file live in the settings
// ([Einstellungen] sound and soundname, [General] introspielen).

#include "core/AppState.h"
#include "platform/AudioPlayer.h"

#include <string>
#include <vector>

namespace platform {
class Dialogs;
}

namespace core {

inline constexpr const char* MissingIntroMessage =
    "Die Datei INTRO.WAV wurde nicht gefunden!\rInstallieren Sie KALIDORA 98 erneut oder Sie "
    "werden\rkein Sound zur Verfügung haben.";
inline constexpr const char* InvalidSoundFileMessage =
    "Es muss eine gültige Sound-Datei angegeben werden!";
inline constexpr const char* NoBackgroundSoundsMessage =
    "Sie haben keine zusätzlichen WAV-Dateien im Verzeichnis \\DAT\\WAV.\rWählen Sie eine "
    "andere Sound-Option oder Sie werden kein Sound hören.";

class Sound {
public:
    // Installs itself as the player's end-of-play handler.
    Sound(AppState& state, platform::AudioPlayer& player);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // False when there was no sound device at start or a media error has occurred; sound
    // then stays off for the rest of the run.
    bool usable() const { return usable_ && player_.usable(); }

    // At main window creation: builds the play list of the saved mode, seeds the random
    // generator and opens the intro, playing it when [General] introspielen is set. A
    // missing intro file is reported; any failure switches sound off for the run (the
    // player unusable, the intro off) without a message.
    void startIntro();
    // Whether the intro sound plays in this run.
    bool introOn() const { return introOn_; }
    // At the first activation: without intro sound the background sound starts at once;
    // otherwise the end of the intro starts it.
    void startBackground();
    // The sound choice of the settings dialog's OK (`choice` 0 none, 1 `soundFile`
    // repeated, 2 random play). Returns false when the dialog must stay open because
    // `soundFile` does not exist. Does nothing while the player is unusable.
    bool applyChoice(SoundMode choice, const std::string& soundFile, platform::Dialogs& dialogs);
    // At exit: stops and closes the player.
    void shutdown();

    // The play list for the present mode: soundname in mode 1, every "*.wav" of the sound
    // folder except the intro in mode 2 (in name order), empty otherwise. The files already
    // played start afresh.
    void buildPlayList();

    const std::vector<std::string>& playList() const { return playList_; }
    const std::vector<std::string>& played() const { return played_; }
    // The file last opened in the player; empty when none.
    const std::string& currentFile() const { return current_; }
    // "<program>/dat/wav/", found without regard to case.
    std::string soundFolder() const;
    // The intro file, found without regard to case; empty when it does not exist.
    std::string introFile() const;
    // Every "*.wav" of the sound folder except the intro, in name order.
    std::vector<std::string> backgroundSounds() const;

private:
    SoundMode& mode() { return state_.settings.einstellungen.sound; }
    bool introOn_ = false;
    // The player's end-of-play report: closes the player, remembers the file, and plays a
    // file of the play list that was not played yet.
    void playEnded();
    bool openAndPlay(const std::string& path);
    void setPlayList(std::vector<std::string> files);
    void restartPlayback(platform::Dialogs& dialogs);
    void markUnusable();

    AppState& state_;
    platform::AudioPlayer& player_;
    bool usable_;
    std::vector<std::string> playList_;
    std::vector<std::string> played_;
    std::string current_;
    std::string intro_;
};

} // namespace core
