#pragma once
// The background of the main window's client area: the user's picture, tiled or centred,
// or without a picture the program name. It paints the viewport of a QMdiArea in place of
// the area's own background, so that the main window keeps its plain QMdiArea.

#include "core/AppState.h"

#include <QObject>
#include <QPixmap>

class QMdiArea;
class QPainter;

namespace platform {
class Dialogs;
}

namespace core::ui {

class MdiBackground : public QObject {
    Q_OBJECT
public:
    // Paints nothing until the first reload().
    MdiBackground(QMdiArea& area, AppState& state, platform::Dialogs& dialogs);
    ~MdiBackground() override;

    // At main window creation and after the settings dialog changed the background:
    // loads [Einstellungen] bildname when [Einstellungen] bild is set (any picture format
    // Qt reads) and paints the area with it, or with the program name when no picture is
    // wanted. A picture that cannot be loaded is reported, bild is switched off and the
    // area keeps its plain background.
    void reload();

    // Whether the area is painted by this background rather than by itself.
    bool installed() const { return installed_; }
    const QPixmap& picture() const { return picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install(bool on);
    void paint(QPainter& painter, const QSize& client) const;
    void paintProgramName(QPainter& painter, const QSize& client) const;

    QMdiArea& area_;
    AppState& state_;
    platform::Dialogs& dialogs_;
    QPixmap picture_;
    bool installed_ = false;
};

} // namespace core::ui
