/*
 * Checks the colour contrast helpers against values worked out by hand: the luminance of a colour,
 * the ratio between two colours, ReadableInk, which shifts an ink until it reads on a background,
 * and TextOnField, which picks black or white text for a coloured field. The ratios fit (lighter +
 * 0.05) / (darker + 0.05), and the ink tests use ContrastRatio to judge results against
 * MinTextContrast.
 */
#include "platform/Contrast.h"

#include <gtest/gtest.h>

using platform::Color;

TEST(Contrast, LuminanceAndRatiosOfKnownColours) {
    EXPECT_DOUBLE_EQ(platform::RelativeLuminance({0, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(platform::RelativeLuminance({255, 255, 255}), 1.0);
    // Yellow's 0.9278 is the red and green weights together; blue's 0.0722 is the blue weight
    // alone.
    EXPECT_NEAR(platform::RelativeLuminance({255, 255, 0}), 0.9278, 1e-4);
    EXPECT_NEAR(platform::RelativeLuminance({0, 0, 255}), 0.0722, 1e-4);
    // 21 = (1 + 0.05) / (0 + 0.05), and the order of the arguments does not matter.
    EXPECT_DOUBLE_EQ(platform::ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(platform::ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(platform::ContrastRatio({90, 10, 200}, {90, 10, 200}), 1.0);
    // Yellow text on the light grey of the windows: hardly there.
    EXPECT_LT(platform::ContrastRatio({255, 255, 0}, {239, 239, 239}), 1.2);
    // (1 + 0.05) / (0.0722 + 0.05) ≈ 8.59.
    EXPECT_NEAR(platform::ContrastRatio({0, 0, 255}, {255, 255, 255}), 8.59, 0.01);
}

TEST(Contrast, ReadableInkKeepsEnoughAndDarkensOrLightensOnlyAsFarAsNeeded) {
    struct Case {
        Color ink, background;
        bool kept;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {239, 239, 239}, true}, Case{{0, 0, 255}, {239, 239, 239}, true},
          Case{{255, 255, 0}, {239, 239, 239}, false}, Case{{255, 255, 0}, {255, 255, 255}, false},
          Case{{0, 255, 255}, {240, 240, 240}, false}, Case{{0, 0, 128}, {0, 0, 0}, false}}) {
        const Color shade = platform::ReadableInk(c.ink, c.background);
        EXPECT_GE(platform::ContrastRatio(shade, c.background), platform::MinTextContrast);
        // The ink comes back unchanged exactly when it already reads well enough; the last case
        // must lighten, and the other changed cases darken.
        EXPECT_EQ(shade == c.ink, c.kept);
        if (c.kept)
            continue;
        // The same hue: the channels keep their order.
        EXPECT_EQ(c.ink.r >= c.ink.g, shade.r >= shade.g);
        EXPECT_EQ(c.ink.g >= c.ink.b, shade.g >= shade.b);
    }
    // A yellow darkened for the light grey is an olive, not a grey or a black.
    const Color olive = platform::ReadableInk({255, 255, 0}, {239, 239, 239});
    // Scaling pure yellow keeps red equal to green and blue at zero, and red above 80 shows it did
    // not sink to black.
    EXPECT_EQ(olive.r, olive.g);
    EXPECT_EQ(olive.b, 0);
    EXPECT_GT(olive.r, 80);
}

TEST(Contrast, TextOnAFieldIsBlackOrWhiteWhicheverReadsBetter) {
    struct Case {
        Color field, text;
    };
    for (const Case& c : {Case{{255, 255, 0}, {0, 0, 0}}, Case{{0, 160, 0}, {0, 0, 0}},
                          Case{{230, 0, 0}, {255, 255, 255}}, Case{{0, 0, 255}, {255, 255, 255}},
                          Case{{240, 240, 240}, {0, 0, 0}}}) {
        // Green (0, 160, 0) has a luminance near 0.25, which gives 6.0 against black and 3.5
        // against white, so black wins.
        EXPECT_EQ(platform::TextOnField(c.field), c.text);
        EXPECT_GE(platform::ContrastRatio(c.text, c.field), platform::MinTextContrast);
    }
}
