#pragma once
// Wave playback as model code sees it: one sound file at a time, opened, played, stopped
// and closed, with a report when a play has reached the end of its file.

#include <functional>
#include <string>

namespace platform {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // False when there is nothing to play on (no sound device, no media backend) or after
    // a media error; every other operation then does nothing.
    virtual bool usable() const = 0;
    // Loads a sound file; false when it cannot be opened.
    virtual bool open(const std::string& path) = 0;
    // Plays the open file from its start; false when it cannot be played.
    virtual bool play() = 0;
    virtual void stop() = 0;
    // Stops and unloads the open file.
    virtual void close() = 0;
    // Called when a play reached the end of its file; never after stop() or close().
    // The handler may open and play the next file.
    virtual void setPlayEndedHandler(std::function<void()> handler) = 0;
};

// A player without sound: never usable.
class SilentAudioPlayer : public AudioPlayer {
public:
    bool usable() const override { return false; }
    bool open(const std::string&) override { return false; }
    bool play() override { return false; }
    void stop() override {}
    void close() override {}
    void setPlayEndedHandler(std::function<void()>) override {}
};

} // namespace platform
