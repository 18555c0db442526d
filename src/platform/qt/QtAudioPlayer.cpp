/*
 * Plays files through a QMediaPlayer, which is created only when an audio output exists. An error
 * or an invalid medium marks the player unusable for good. End reports reach the play-ended
 * handler on a later event-loop turn. A generation counter, raised by open, stop, close and
 * failures, drops reports from an earlier play.
 */
#include "QtAudioPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

namespace platform::qt {

void selectMediaBackend() {
    setenv("QT_MEDIA_BACKEND", "gstreamer", 1);
}

QtAudioPlayer::QtAudioPlayer(QObject* parent) : QObject(parent) {
    // With no output device, neither player nor output is created, so usable_ stays false and
    // player_ stays null.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    player_ = new QMediaPlayer(this);
    if (!player_->isAvailable())
        return;
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    usable_ = true;
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    reachedEnd();
                else if (status == QMediaPlayer::InvalidMedia)
                    failed();
            });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString&) {
                if (error != QMediaPlayer::NoError)
                    failed();
            });
}

QtAudioPlayer::~QtAudioPlayer() {
    playEnded_ = nullptr;
    if (player_)
        player_->stop();
}

bool QtAudioPlayer::open(const std::string& path) {
    if (!usable_)
        return false;
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile())
        return false;
    // Raised before the new source is set, so a pending end report of the previous file is
    // dropped.
    ++generation_;
    player_->setSource(QUrl::fromLocalFile(file));
    // usable_ is read again here, because a failure reported while the source was being set has
    // already cleared it.
    return usable_;
}

bool QtAudioPlayer::play() {
    if (!usable_ || player_->source().isEmpty())
        return false;
    player_->play();
    return usable_;
}

void QtAudioPlayer::stop() {
    ++generation_;
    if (player_)
        player_->stop();
}

void QtAudioPlayer::close() {
    ++generation_;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

void QtAudioPlayer::setPlayEndedHandler(std::function<void()> handler) {
    playEnded_ = std::move(handler);
}

void QtAudioPlayer::reachedEnd() {
    // The handler opens the next file; it runs once the player has finished reporting.
    const unsigned generation = generation_;
    // The generation is captured now and compared later, so the handler runs only if nothing was
    // opened, stopped or closed in between.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == generation_ && usable_ && playEnded_)
            playEnded_();
    });
}

void QtAudioPlayer::failed() {
    usable_ = false;
    ++generation_;
    player_->stop();
}

} // namespace platform::qt
