/*
 * Checks that MdiBackground draws the MDI area's background from the picture settings, and that
 * TF_Intro shows the title picture. The fixture shows a frameless 250×120 QMdiArea and writes
 * generated pictures into a temporary folder. Each picture is blue with a single red pixel at its
 * top-left corner. Counting and locating red pixels in a grab of the viewport therefore shows
 * where copies of the picture were placed.
 */
#include "Fakes.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "core/ui/MdiBackground.h"
#include "core/ui/TF_Intro.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct Background : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    core::AppState state{fake.services};
    QMdiArea area;

    Background() {
        // Without a frame the viewport takes the whole 250×120, which the tests rely on for pixel
        // positions.
        area.setFrameShape(QFrame::NoFrame);
        area.resize(250, 120);
        area.show();
    }
    // A picture of the given size, blue with a red top-left pixel, in the given format.
    std::string picture(const char* name, int width, int height, const char* format = "BMP") {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        const std::string path = dir.file(name);
        // Creates the parent folders first, so names below dat/bmp can be saved.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        image.save(QString::fromStdString(path), format);
        return path;
    }
    // Renders only the viewport, where the background is drawn.
    QImage shown() { return area.viewport()->grab().toImage(); }
};

} // namespace

TEST_F(Background, TilesASmallPictureFromTheTopLeftCorner) {
    state.settings.einstellungen.bild = true;
    state.settings.einstellungen.bildname = picture("dat/bmp/kachel.bmp", 100, 100);
    core::ui::MdiBackground background(area, state, fake.dialogs);
    background.reload();
    ASSERT_TRUE(background.installed());
    const QImage image = shown();
    ASSERT_EQ(image.size(), QSize(250, 120));
    // Tiles of 100×100 start at x = 0, 100, 200 and y = 0, 100 inside 250×120. That gives 3×2 tile
    // origins, each carrying one red pixel, hence 6.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 6);
    for (QPoint at : {QPoint(0, 0), QPoint(100, 0), QPoint(200, 0), QPoint(0, 100),
                      QPoint(100, 100), QPoint(200, 100)})
        EXPECT_EQ(image.pixel(at), qRgb(255, 0, 0)) << at.x() << "," << at.y();
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(Background, CentresALargePictureOfAnyFormat) {
    state.settings.einstellungen.bild = true;
    // A PNG, not a BMP, showing that the format does not matter.
    state.settings.einstellungen.bildname = picture("gross.png", 300, 200, "PNG");
    core::ui::MdiBackground background(area, state, fake.dialogs);
    background.reload();
    const QImage image = shown();
    // The picture's top-left corner lies outside, at (-25, -40): all is blue.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    // The bottom-right corner is covered by the picture as well.
    EXPECT_EQ(image.pixel(249, 119), qRgb(0, 0, 255));
}

TEST_F(Background, WithoutAPictureShowsTheProgramName) {
    core::ui::MdiBackground background(area, state, fake.dialogs);
    background.reload();
    // Even without a picture the background counts as installed, since it draws the program name.
    EXPECT_TRUE(background.installed());
    // Resized after reload, so the drawing must follow the area's current size.
    area.resize(800, 500);
    const QImage image = shown();
    // The name is drawn in the palette's Dark colour. More than 500 such pixels, starting above
    // row 250 of 500, show a text placed in the upper half.
    const QRgb text = area.palette().color(QPalette::Dark).rgb();
    int textPixels = 0;
    int top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == text) {
                ++textPixels;
                top = std::min(top, y);
            }
    EXPECT_GT(textPixels, 500);
    EXPECT_LT(top, 250); // above the middle
    // Outside the text, the background keeps the palette's Window colour.
    EXPECT_EQ(image.pixel(0, 0), area.palette().color(QPalette::Window).rgb());
    saveWindowShot(area, "MdiBackground_ohne_Bild");

    // A picture chosen later replaces the name.
    state.settings.einstellungen.bild = true;
    state.settings.einstellungen.bildname = picture("kachel.bmp", 100, 100);
    background.reload();
    // (350,350) lies inside the tile starting at (300,300) but not at its red origin, so it is
    // blue.
    EXPECT_EQ(shown().pixel(350, 350), qRgb(0, 0, 255));
}

TEST_F(Background, APictureThatCannotBeLoadedIsReportedAndSwitchedOff) {
    state.settings.einstellungen.bild = true;
    // The file exists but holds text, not a picture.
    state.settings.einstellungen.bildname = dir.write("kaputt.bmp", "kein Bild");
    core::ui::MdiBackground background(area, state, fake.dialogs);
    background.reload();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Konnte Hintergrundbild " + dir.file("kaputt.bmp") +
                  " nicht laden!\r\nVersuchen Sie ein anderes zu laden.\r\nDas Hintergrundbild "
                  "bleibt vorläufig leer.");
    // The failure switches the picture setting off and leaves no background installed.
    EXPECT_FALSE(state.settings.einstellungen.bild);
    EXPECT_FALSE(background.installed());
}

TEST_F(Background, IntroWindowShowsTheTitlePictureWithoutItsEdge) {
    // 200×120 picture; the expected window is 196×116, two pixels smaller on each side.
    picture("dat/TITLE.BMP", 200, 120);
    core::ui::TF_Intro intro(fake.files);
    ASSERT_TRUE(intro.hasPicture());
    intro.showAtOnce();
    EXPECT_TRUE(intro.isVisible());
    EXPECT_EQ(intro.windowTitle(), "Start");
    EXPECT_EQ(intro.size(), QSize(196, 116));
    EXPECT_TRUE(intro.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(intro.windowFlags() & Qt::WindowStaysOnTopHint);
    // The picture's outer two pixels are cut off on each side.
    EXPECT_EQ(intro.grab().toImage().pixel(0, 0), qRgb(0, 0, 255));
    saveWindowShot(intro, "TF_Intro_Testbild");
}

TEST_F(Background, IntroWindowWithoutItsPictureStaysHidden) {
    // No TITLE.BMP was written in this test.
    core::ui::TF_Intro intro(fake.files);
    EXPECT_FALSE(intro.hasPicture());
    intro.showAtOnce();
    // showAtOnce does not show a window that has no picture.
    EXPECT_FALSE(intro.isVisible());
}
