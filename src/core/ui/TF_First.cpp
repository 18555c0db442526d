/*
 * A modal dialog that shows a picture with three clickable bands, plus hidden buttons for the same
 * three commands, and a "don't show again" check box. A click on a band, or a click on the
 * matching button, runs one of the three callbacks in Actions and then accepts the dialog. Every
 * way of ending the dialog passes through done(). done() refuses to close while the current
 * database is missing or holds no person. The check box is read only in the destructor, which
 * stores it in the settings however the dialog ended.
 */
#include "TF_First.h"

#include "core/AppState.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {
namespace {

// The three bands share this left edge and width and differ only in their tops; each covers [top,
// top + BandHeight), so the bands span y 147–170, 183–206 and 211–234, with gaps between them.
constexpr int BandLeft = 116;
constexpr int BandWidth = 255;
constexpr int BandHeight = 24;
constexpr int BandTops[] = {147, 183, 211};

} // namespace

TF_First::TF_First(AppState& state, Actions actions, QWidget* parent)
    : QDialog(parent), state_(state), actions_(std::move(actions)) {
    setObjectName("TF_First");
    setWindowTitle("KALIDORA 98");
    // Modal above the main window, but not above everything: the file dialog and the person
    // editor that its commands open come to the front.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("helpContext", 223);
    picture_ = new QLabel(this);
    picture_->setObjectName("Image1");
    picture_->setFixedSize(490, 280);
    // A missing picture gives a null pixmap and an empty label, but the band rectangles still
    // react to clicks.
    picture_->setPixmap(QPixmap(QString::fromStdString(state_.programDir() + "dat/first.bmp")));
    picture_->setCursor(Qt::PointingHandCursor);
    picture_->installEventFilter(this);
    // The three commands as buttons exist for the keyboard's sake but stay hidden: the
    // picture's bands are what the user clicks.
    const char* names[] = {"NeueDatenbank", "LetzteDatenbank", "AndereDatenbank"};
    const char* captions[] = {"Neue Personen-Datenbank erstellen",
                              "Letzte Personen-Datenbank laden", "Andere Personen-Datenbank laden"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(names[i]);
        b->hide();
        // i is captured by value, so each button keeps its own band index after the loop ends.
        connect(b, &QPushButton::clicked, this, [this, i] { chooseBand(i); });
    }
    dontShowAgain_ = new QCheckBox("Dieses Fenster in Zukunft nicht mehr anzeigen", this);
    dontShowAgain_->setObjectName("CheckBox1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addWidget(dontShowAgain_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TF_First::~TF_First() {
    // Written on destruction, so the choice is kept whether the dialog was accepted or closed any
    // other way; an unchecked box leaves `first` true.
    state_.settings.general.first = !dontShowAgain_->isChecked();
}

// Returns the first band whose rectangle holds the point; left and top edges count, right and
// bottom edges do not. For example, (200, 190) gives 1, (371, 150) gives -1 and (200, 175) gives
// -1 because it falls in a gap.
int TF_First::bandAt(const QPoint& p) {
    for (int i = 0; i < 3; ++i)
        if (p.x() >= BandLeft && p.x() < BandLeft + BandWidth && p.y() >= BandTops[i] &&
            p.y() < BandTops[i] + BandHeight)
            return i;
    return -1;
}

void TF_First::chooseBand(int band) {
    switch (band) {
    case 0:
        actions_.newDatabase();
        // accept() ends in the overridden done(), so if the callback left no database with a
        // person, the warning appears and the dialog stays open.
        accept();
        break;
    case 1:
        // With an empty history there is no last database, so an information box is shown and the
        // method returns without accepting.
        if (state_.history.Count() == 0) {
            state_.services.dialogs.show(platform::Box::Information,
                                         "Sie haben noch keine Datenbank erstellt.\r"
                                         "Erstellen Sie zuerst eine neue Datenbank.");
            return;
        }
        actions_.openDatabaseFile(state_.history.Entry(0));
        accept();
        break;
    case 2:
        actions_.openOtherDatabase();
        accept();
        break;
    default:
        break;
    }
}

bool TF_First::eventFilter(QObject* watched, QEvent* event) {
    // Every release on the picture is consumed, including one outside the bands; that gives -1,
    // which chooseBand ignores.
    if (watched == picture_ && event->type() == QEvent::MouseButtonRelease) {
        chooseBand(bandAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TF_First::mayClose() const {
    // Needs both a database object and at least one person in it.
    return state_.currentDatabase && state_.currentDatabase->Count() > 0;
}

// Covers accept, reject, Escape and the close button, because all of them reach done(); refusing
// here keeps the dialog up until one of the three commands has produced a usable database.
void TF_First::done(int result) {
    if (!mayClose()) {
        state_.services.dialogs.show(platform::Box::Warning,
                                     "Sie können das Fenster nicht schliessen.\r"
                                     "Wählen Sie eine der drei möglichen Befehle aus.",
                                     "KALIDORA 98 (R) Auswahl");
        return;
    }
    QDialog::done(result);
}

} // namespace core::ui
