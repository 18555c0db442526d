/*
 * Tests the placement of the background picture and the program title, the shortened path shown in
 * the picture field, and the message for a picture that fails to load. BackgroundPositions takes
 * the client size and then the picture size, and returns the top-left corner of every copy to
 * draw. A picture smaller than the client area is tiled, one larger is drawn once and centred, and
 * an empty picture gives no position. PictureFieldText shortens paths longer than 32 characters,
 * counted as characters, not bytes.
 */
#include "core/BackgroundLayout.h"

#include <gtest/gtest.h>

using namespace core;

TEST(BackgroundLayout, SmallPictureIsTiledPastTheEdges) {
    // In a 250 × 120 area, 100 × 100 tiles start at x = 0, 100 and 200, and at y = 0 and 100. The
    // last copy in each direction overhangs the edge, so there are 3 × 2 positions.
    const std::vector<BackgroundPoint> expected{{0, 0},   {100, 0},   {200, 0},
                                                {0, 100}, {100, 100}, {200, 100}};
    EXPECT_EQ(BackgroundPositions(250, 120, 100, 100), expected);
    // Narrower but taller than the client area: still tiled, in one row.
    EXPECT_EQ(BackgroundPositions(250, 120, 100, 300),
              (std::vector<BackgroundPoint>{{0, 0}, {100, 0}, {200, 0}}));
    // An exact fit still reaches one copy past each edge.
    EXPECT_EQ(BackgroundPositions(200, 100, 100, 100).size(), 6u);
}

TEST(BackgroundLayout, LargePictureIsDrawnOnceCentred) {
    // Centring 401 × 300 in 250 × 120 gives (250 − 401) / 2 = −75.5, which lands on −75, and (120
    // − 300) / 2 = −90. A picture of exactly the client's size sits at the origin.
    EXPECT_EQ(BackgroundPositions(250, 120, 401, 300), (std::vector<BackgroundPoint>{{-75, -90}}));
    EXPECT_EQ(BackgroundPositions(250, 120, 250, 120), (std::vector<BackgroundPoint>{{0, 0}}));
    EXPECT_TRUE(BackgroundPositions(250, 120, 0, 0).empty());
}

TEST(BackgroundLayout, ProgramNameIsCentredAboveTheMiddle) {
    // The text is centred horizontally, (800 − 400) / 2 = 200. Its top at 180 lies above the
    // vertically centred 215.
    EXPECT_EQ(TitlePosition(800, 500, 400, 70), (BackgroundPoint{200, 180}));
}

TEST(BackgroundLayout, LongPictureFieldTextsStartAtTheProgramFolder) {
    struct Case {
        std::string path, programDir, shown;
    };
    // Above 32 characters, a path inside the program folder loses that folder without its final
    // slash (13 characters for "/opt/kalidora/"), and "..." takes its place. A path elsewhere
    // loses the same number of leading characters, keeping "lder/hintergrund.bmp".
    const std::vector<Case> cases{
        {"/opt/k/bild.bmp", "/opt/k/", "/opt/k/bild.bmp"},
        // 32 characters exactly: shown in full.
        {"/opt/kalidora/dat/bmp/wolke1.bmp", "/opt/kalidora/", "/opt/kalidora/dat/bmp/wolke1.bmp"},
        {"/opt/kalidora/dat/bmp/wolken1.bmp", "/opt/kalidora/", ".../dat/bmp/wolken1.bmp"},
        // Characters, not bytes, are counted.
        {"/home/jürgen/k/dat/bmp/größe.bmp", "/home/jürgen/k/", "/home/jürgen/k/dat/bmp/größe.bmp"},
        {"/home/jürgen/k/dat/bmp/größer.bmp", "/home/jürgen/k/", ".../dat/bmp/größer.bmp"},
        // Elsewhere the same number of characters is cut off.
        {"/media/usb/bilder/hintergrund.bmp", "/opt/kalidora/", "...lder/hintergrund.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFieldText(c.path, c.programDir), c.shown) << c.path;
}

TEST(BackgroundLayout, LoadFailureMessageNamesTheFile) {
    // The message names the full path and separates its lines with CR LF.
    EXPECT_EQ(PictureLoadFailedMessage("/x/a.bmp"),
              "Konnte Hintergrundbild /x/a.bmp nicht laden!\r\nVersuchen Sie ein anderes zu "
              "laden.\r\nDas Hintergrundbild bleibt vorläufig leer.");
}
