#pragma once
// A scripted stand-in for the wave player: records what is opened and played, and lets
// a test end the present play as if the file had reached its end.

#include "platform/AudioPlayer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fakes {

class AudioPlayer : public platform::AudioPlayer {
public:
    bool isUsable = true;
    std::string opened; // the open file; empty when closed
    bool playing = false;
    std::vector<std::string> plays; // every file whose play started, in order
    int stops = 0;
    std::function<void()> playEnded;

    bool usable() const override { return isUsable; }
    bool open(const std::string& path) override {
        // As a real player: a file that does not exist cannot be opened.
        if (!isUsable || !std::filesystem::is_regular_file(path))
            return false;
        opened = path;
        return true;
    }
    bool play() override {
        if (!isUsable || opened.empty())
            return false;
        playing = true;
        plays.push_back(opened);
        return true;
    }
    void stop() override {
        ++stops;
        playing = false;
    }
    void close() override {
        playing = false;
        opened.clear();
    }
    void setPlayEndedHandler(std::function<void()> handler) override {
        playEnded = std::move(handler);
    }

    // The present play reaches the end of its file.
    void finishPlay() {
        if (!playing)
            return;
        playing = false;
        if (playEnded)
            playEnded();
    }
};

} // namespace fakes
