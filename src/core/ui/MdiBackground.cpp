#include "MdiBackground.h"

#include "core/BackgroundLayout.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QPainter>

namespace core::ui {

MdiBackground::MdiBackground(QMdiArea& area, AppState& state, platform::Dialogs& dialogs)
    : QObject(&area), area_(area), state_(state), dialogs_(dialogs) {}

// Qt drops a destroyed event filter by itself; the viewport may already be gone when the
// area deletes its children, so it is not touched here.
MdiBackground::~MdiBackground() = default;

void MdiBackground::install(bool on) {
    if (on == installed_)
        return;
    installed_ = on;
    if (on)
        area_.viewport()->installEventFilter(this);
    else
        area_.viewport()->removeEventFilter(this);
    area_.viewport()->update();
}

void MdiBackground::reload() {
    install(false);
    picture_ = QPixmap();
    EinstellungenSettings& e = state_.settings.einstellungen;
    if (e.bild) {
        const std::string file = state_.services.files.find(e.bildname).value_or(e.bildname);
        if (!picture_.load(QString::fromStdString(file))) {
            dialogs_.show(platform::Box::Warning, PictureLoadFailedMessage(e.bildname));
            e.bild = false;
            return;
        }
    }
    install(true);
}

// The event type is looked at first: while the area is being destroyed, its viewport still
// sends events here, and the half-destroyed area must not be asked for its viewport.
bool MdiBackground::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || watched != area_.viewport())
        return QObject::eventFilter(watched, event);
    QPainter painter(area_.viewport());
    paint(painter, area_.viewport()->size());
    return true;
}

void MdiBackground::paint(QPainter& painter, const QSize& client) const {
    painter.fillRect(QRect(QPoint(0, 0), client), area_.palette().color(QPalette::Window));
    if (picture_.isNull()) {
        paintProgramName(painter, client);
        return;
    }
    for (const BackgroundPoint& at :
         BackgroundPositions(client.width(), client.height(), picture_.width(), picture_.height()))
        painter.drawPixmap(at.x, at.y, picture_);
}

void MdiBackground::paintProgramName(QPainter& painter, const QSize& client) const {
    const QString name = QStringLiteral("KALIDORA 98");
    QFont font = area_.window()->font();
    font.setBold(true);
    font.setPointSize(48);
    const QFontMetrics metrics(font);
    const BackgroundPoint at = TitlePosition(client.width(), client.height(),
                                             metrics.horizontalAdvance(name), metrics.height());
    painter.setPen(area_.palette().color(QPalette::Dark));
    painter.setFont(font);
    painter.drawText(at.x, at.y + metrics.ascent(), name);
    // The registered sign follows at half the size, its top level with the name's top.
    QFont small = font;
    small.setPointSize(24);
    painter.setFont(small);
    painter.drawText(at.x + metrics.horizontalAdvance(name), at.y + QFontMetrics(small).ascent(),
                     QString(QChar(0x00AE)));
}

} // namespace core::ui
