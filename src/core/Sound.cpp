/*
 * Plays the intro and the background sounds through an AudioPlayer. The class keeps a play list
 * built from the sound mode, the list of files already played and the file now open. The
 * constructor registers playEnded as the player's end handler, and each end event picks a random
 * file not yet played. startIntro builds the list and opens the intro, and startBackground starts
 * the first background file when no intro is playing. applyChoice switches modes later. Any failed
 * open or play marks the player unusable, after which playEnded and applyChoice return at once.
 */
#include "Sound.h"

#include "platform/Cp1252.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <filesystem>

namespace core {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

} // namespace

Sound::Sound(AppState& state, platform::AudioPlayer& player)
    : state_(state), player_(player), usable_(player.usable()) {
    player_.setPlayEndedHandler([this] { playEnded(); });
}

Sound::~Sound() {
    // The registered handler captures this, so clearing it here keeps the player from calling into
    // a destroyed Sound.
    player_.setPlayEndedHandler({});
}

std::string Sound::soundFolder() const {
    const std::string folder = state_.programDir() + "dat/wav";
    // If files.find resolves nothing, the unresolved folder is used. The trailing '/' lets callers
    // append file names directly.
    return state_.services.files.find(folder).value_or(folder) + "/";
}

std::string Sound::introFile() const {
    return state_.services.files.find(soundFolder() + "intro.wav").value_or("");
}

std::vector<std::string> Sound::backgroundSounds() const {
    std::vector<std::string> sounds = state_.services.files.list(soundFolder(), "*.wav");
    // The intro is matched by file name, ignoring ASCII case, so "INTRO.WAV" is kept out of the
    // random list as well.
    std::erase_if(sounds, [](const std::string& path) {
        return platform::cp1252::equalsIgnoreAsciiCase(
            std::filesystem::path(path).filename().string(), "intro.wav");
    });
    return sounds;
}

void Sound::setPlayList(std::vector<std::string> files) {
    playList_ = std::move(files);
    // Files played from an earlier list would never let the played list fill up.
    played_.clear();
}

void Sound::buildPlayList() {
    if (mode() == OneSound)
        setPlayList({state_.settings.einstellungen.soundname});
    else if (mode() == RandomSounds)
        setPlayList(backgroundSounds());
    else
        setPlayList({});
}

void Sound::markUnusable() {
    usable_ = false;
    current_.clear();
}

bool Sound::openAndPlay(const std::string& path) {
    current_ = path;
    // If open fails, play is never tried.
    if (!player_.open(path) || !player_.play()) {
        markUnusable();
        return false;
    }
    return true;
}

void Sound::startIntro() {
    buildPlayList();
    intro_ = introFile();
    if (intro_.empty())
        state_.services.dialogs.show(platform::Box::Error, MissingIntroMessage);
    // The random source is seeded before any file is picked.
    state_.services.clock.randomize();
    // The intro is switched off for this run only; the user's setting stays as it is, so
    // a start without a sound device does not silence later runs.
    introOn_ = state_.settings.general.introspielen;
    current_ = intro_;
    // The intro is opened even when it will not play, so a missing device is still detected.
    // Because current_ is the intro, the first playEnded does not record it as played.
    const bool opened = usable() && !intro_.empty() && player_.open(intro_);
    if (!opened || (introOn_ && !player_.play())) {
        markUnusable();
        introOn_ = false;
    }
}

void Sound::startBackground() {
    // While the intro plays, its own end event starts the background through playEnded.
    if (!introOn_)
        playEnded();
}

void Sound::playEnded() {
    if (!usable() || mode() == NoSound)
        return;
    player_.close();
    // The intro is never counted as played, and a file already listed is not added twice.
    if (!current_.empty() && current_ != intro_ && !contains(played_, current_))
        played_.push_back(current_);
    // Once as many files have been played as the list holds, the cycle restarts. For example,
    // after the third file of three, all three are waiting again.
    if (played_.size() >= playList_.size())
        played_.clear();
    // An empty list switches the mode off, so later end events return at the top.
    if (playList_.empty()) {
        mode() = NoSound;
        return;
    }
    // A uniform pick among the files not played yet: every file once before any repeats.
    std::vector<std::string> waiting;
    // Duplicates in the play list enter waiting once, which gives each distinct file the same
    // chance.
    for (const std::string& file : playList_)
        if (!contains(played_, file) && !contains(waiting, file))
            waiting.push_back(file);
    openAndPlay(waiting[static_cast<std::size_t>(
        state_.services.clock.random(static_cast<int>(waiting.size())))]);
}

void Sound::restartPlayback(platform::Dialogs& dialogs) {
    player_.stop();
    player_.close();
    if (playList_.empty()) {
        dialogs.show(platform::Box::Warning, NoBackgroundSoundsMessage);
        mode() = NoSound;
        return;
    }
    // This pick ignores played_ and draws from the whole play list.
    openAndPlay(playList_[static_cast<std::size_t>(
        state_.services.clock.random(static_cast<int>(playList_.size())))]);
}

bool Sound::applyChoice(SoundMode choice, const std::string& soundFile,
                        platform::Dialogs& dialogs) {
    // Without a usable device the choice is accepted but nothing changes, not even soundname.
    if (!usable())
        return true;
    EinstellungenSettings& e = state_.settings.einstellungen;
    if (choice == NoSound && mode() != NoSound) {
        mode() = NoSound;
        player_.stop();
    } else if (choice == OneSound &&
               (mode() != OneSound || playList_.empty() || e.soundname != soundFile)) {
        if (!state_.services.files.exists(soundFile)) {
            dialogs.show(platform::Box::Error, InvalidSoundFileMessage);
            // On failure, the mode, the play list and soundname all stay unchanged.
            return false;
        }
        mode() = OneSound;
        setPlayList({soundFile});
        e.soundname = soundFile;
    } else if (choice == RandomSounds && mode() != RandomSounds) {
        setPlayList(backgroundSounds());
        mode() = RandomSounds;
    }
    // Any mode left on restarts playback, even when the choice equals the current mode. For
    // example, choosing RandomSounds again makes a new pick from the same list.
    if (mode() != NoSound)
        restartPlayback(dialogs);
    return true;
}

void Sound::shutdown() {
    player_.stop();
    player_.close();
    // The end handler stays registered; only the destructor clears it.
    current_.clear();
}

} // namespace core
