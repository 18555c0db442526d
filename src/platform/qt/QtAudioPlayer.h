#pragma once
// Wave playback with Qt Multimedia. Without a sound device the player is unusable from
// the start and never touches the media backend, so that a machine without sound runs
// silently instead of hanging or crashing.

#include "platform/AudioPlayer.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace platform::qt {

// Chooses the GStreamer media backend (the FFmpeg backend crashes without a sound
// device). Must run before anything of Qt Multimedia is used; the program entry calls it
// before it creates the application object.
void selectMediaBackend();

class QtAudioPlayer : public QObject, public AudioPlayer {
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject* parent = nullptr);
    ~QtAudioPlayer() override;

    bool usable() const override { return usable_; }
    bool open(const std::string& path) override;
    bool play() override;
    void stop() override;
    void close() override;
    void setPlayEndedHandler(std::function<void()> handler) override;

private:
    void reachedEnd();
    void failed();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    std::function<void()> playEnded_;
    bool usable_ = false;
    // Counts opens, stops and closes, so that an end report that arrives after the
    // play was stopped or replaced is ignored.
    unsigned generation_ = 0;
};

} // namespace platform::qt
