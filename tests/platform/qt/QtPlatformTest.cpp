/*
 * Drives the Qt dialogs and the progress display from tests. A zero-delay timer armed before a
 * modal call runs inside the box's event loop, reads the box and clicks a button, so the blocking
 * call returns. QtProgress is checked against real labels and a SegmentedGauge on a shown widget.
 */
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtProgress.h"
#include "widgets/SegmentedGauge.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks the button with `caption` of the next modal box once it is shown, and records
// the box's title and text.
struct BoxAnswer {
    QString title, text;
    // The timer fires from inside the modal box's event loop, so it must be armed before the call
    // that opens the box.
    void clickWhenShown(const QString& caption) {
        QTimer::singleShot(0, [this, caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            // Only a button whose text equals caption is clicked; if none matches, the box stays
            // open.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == caption)
                    b->click();
        });
    }
};

} // namespace

TEST(QtDialogs, ConfirmationReturnsTheIndexOfTheChosenButton) {
    platform::qt::QtDialogs dialogs;
    BoxAnswer answer;
    answer.clickWhenShown("Nein");
    // confirm returns the zero-based index of the chosen button: "Nein" is second, so 1. With no
    // title given, the box shows the program's default title.
    EXPECT_EQ(dialogs.confirm("Alte Datenbank speichern?", {"Ja", "Nein", "Abbrechen"}), 1);
    EXPECT_EQ(answer.title, "KALIDORA 98");
    answer.clickWhenShown("OK");
    // A lone \r between lines is shown as \n in the box text.
    dialogs.show(platform::Box::Error, "Zeile eins\rZeile zwei", "Fehler");
    EXPECT_EQ(answer.title, "Fehler");
    EXPECT_EQ(answer.text, "Zeile eins\nZeile zwei");
}

TEST(QtDialogs, NoQuestionWaitsBehindASplashScreen) {
    QWidget splash(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    splash.show();
    platform::qt::QtDialogs dialogs;
    bool splashShownWithTheQuestion = true;
    QTimer::singleShot(0, [&] {
        // Sampled while the question box is open.
        splashShownWithTheQuestion = splash.isVisible();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->buttons().front()->click();
    });
    dialogs.confirm("Schreibgeschützt öffnen?", {"Schreibgeschützt öffnen", "Abbrechen"});
    EXPECT_FALSE(splashShownWithTheQuestion);
}

TEST(QtProgress, MovesTheGaugeOrThePercentageText) {
    QWidget line;
    QLabel status(&line), percent(&line);
    widgets::SegmentedGauge gauge(11, &line);
    line.show();
    platform::qt::QtProgress progress(&status, &gauge, &percent);
    progress.setStatus("Lade Datenbank...");
    progress.setProgress(0.5);
    EXPECT_EQ(status.text(), "Lade Datenbank...");
    // With 11 boxes, 0.5 gives 5.5, rounded up to 6.
    EXPECT_EQ(gauge.value(), 6); // 5.5 rounded
    EXPECT_EQ(gauge.filledBoxes(), 6);
    progress.reset();
    EXPECT_EQ(gauge.value(), 0);
    gauge.hide();
    // With the gauge hidden, progress goes to the percentage label: 0.256 gives 25.6, shown as 26%
    // followed by two blanks.
    progress.setProgress(0.256);
    EXPECT_EQ(percent.text(), "26%  ");
    // busy(true) sets an override cursor and busy(false) removes it again.
    progress.busy(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    progress.busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
