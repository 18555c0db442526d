// The small window that shows while a print job runs.

#include "WindowShots.h"
#include "printing/ui/TF_Drucken.h"
#include "widgets/SegmentedGauge.h"

#include <QLabel>
#include <QMainWindow>
#include <cstdlib>
#include <gtest/gtest.h>

using printing::ui::TF_Drucken;

// After construction the window is hidden. begin shows it non-modally with a wait cursor, centred
// on its parent to within 2 pixels, while the main window stays enabled.
TEST(PrintProgressWindow, ShowsWhileAJobRunsWithoutBlockingTheOtherWindows) {
    QMainWindow main;
    main.resize(800, 600);
    main.show();
    TF_Drucken window(&main);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Drucker");
    auto* label = window.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Bin am drucken ...");
    ASSERT_NE(window.gauge(), nullptr);
    EXPECT_EQ(window.gauge()->boxes(), 11);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);

    window.begin();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    // Centred over the main window.
    const QPoint offCentre = window.frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(std::abs(offCentre.x()), 2);
    EXPECT_LE(std::abs(offCentre.y()), 2);

    struct Step {
        double fraction;
        int boxes;
    };
    // Each fraction maps to a number of the 11 boxes, rounded and clamped. 0.5 × 11 = 5.5 gives 6,
    // 1/11 gives 1, and values above 1 or below 0 give 11 or 0.
    for (const Step& step : {Step{0.0, 0}, Step{0.5, 6}, Step{1.0 / 11, 1}, Step{1.0, 11},
                             Step{1.7, 11}, Step{-0.2, 0}}) {
        window.setProgress(step.fraction);
        EXPECT_EQ(window.gauge()->filledBoxes(), step.boxes) << step.fraction;
    }
    window.setProgress(0.45);
    saveWindowShot(window, "TF_Drucken");

    window.end();
    EXPECT_FALSE(window.isVisible());
    // The next job starts with an empty gauge.
    window.begin();
    EXPECT_EQ(window.gauge()->filledBoxes(), 0);
    window.end();
}
