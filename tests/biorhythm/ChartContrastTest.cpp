// Every text of the biorhythm charts reads on what it stands on: values beside a bar in a
// shade of the curve's colour that stands out from the face, values on a bar in black or
// white; the bars keep the curves' colours.

#include "RecordingCanvas.h"
#include "biorhythm/Curves.h"
#include "biorhythm/GroupBars.h"
#include "biorhythm/HarmonyBars.h"
#include "biorhythm/ValuePanel.h"
#include "platform/Contrast.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using fakes::RecordingCanvas;

// The faces the charts are drawn on: the light grey of the windows (Qt's own style and the
// Windows grey) and white.
const platform::Color ChartFaces[] = {{239, 239, 239}, {240, 240, 240}, {255, 255, 255}};

// The colour under the middle of a text's first character: the last filled rectangle
// drawn there before the text.
platform::Color BackgroundOf(const RecordingCanvas& canvas, std::size_t textIndex) {
    const RecordingCanvas::Call& text = canvas.calls[textIndex];
    const int x = text.x + 2;
    const int y = text.y + canvas.HeightOf(text.font.points) / 2;
    platform::Color under{255, 255, 255};
    for (std::size_t i = 0; i < textIndex; ++i) {
        const RecordingCanvas::Call& c = canvas.calls[i];
        if (c.op == RecordingCanvas::Op::Rectangle && c.rect.left <= x && x < c.rect.right &&
            c.rect.top <= y && y < c.rect.bottom)
            under = c.brush.color;
    }
    return under;
}

} // namespace

TEST(ChartContrast, EveryCurveAndMemberColourHasAReadableShadeOnEveryFace) {
    std::vector<platform::Color> inks;
    for (const biorhythm::Curve& curve : biorhythm::CurveTable)
        inks.push_back(curve.color);
    inks.insert(inks.end(), biorhythm::GroupMemberColors.begin(),
                biorhythm::GroupMemberColors.end());
    for (const platform::Color& face : ChartFaces)
        for (const platform::Color& ink : inks) {
            const platform::Color shade = platform::ReadableInk(ink, face);
            EXPECT_GE(platform::ContrastRatio(shade, face), platform::MinTextContrast)
                << int(ink.r) << "," << int(ink.g) << "," << int(ink.b) << " on " << int(face.r);
            EXPECT_GE(platform::ContrastRatio(platform::TextOnField(ink), ink),
                      platform::MinTextContrast)
                << "on a bar of " << int(ink.r) << "," << int(ink.g) << "," << int(ink.b);
        }
}

TEST(ChartContrast, EveryTextOfTheChartsReadsOnWhatItStandsOn) {
    struct Chart {
        const char* name;
        std::function<void(RecordingCanvas&, const platform::Color&)> draw;
    };
    const Chart charts[] = {
        {"Werte",
         [](RecordingCanvas& c, const platform::Color& face) {
             biorhythm::ValuePanel(c, 162, 120, {0, 100, -100, 10, 0}, biorhythm::AllCurves, face);
         }},
        {"Werte auf den Balken",
         [](RecordingCanvas& c, const platform::Color& face) {
             biorhythm::ValuePanel(c, 162, 120, {90, -95, 85, -80, 99}, biorhythm::AllCurves, face);
         }},
        {"Harmonie",
         [](RecordingCanvas& c, const platform::Color& face) {
             biorhythm::HarmonyBarChart(c, 170, 145, {100, -100, 0, 50, 12}, face);
         }},
        {"Gruppe",
         [](RecordingCanvas& c, const platform::Color& face) {
             biorhythm::GroupBarChart(c, 275, 145, {100, -100, 50, -50, 0, 20, -20, 80, -80, 5},
                                      face);
         }},
    };
    for (const Chart& chart : charts)
        for (const platform::Color& face : ChartFaces) {
            RecordingCanvas canvas(96, 300, 160);
            chart.draw(canvas, face);
            int texts = 0;
            for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
                if (canvas.calls[i].op != RecordingCanvas::Op::Text)
                    continue;
                ++texts;
                const platform::Color under = BackgroundOf(canvas, i);
                EXPECT_GE(platform::ContrastRatio(canvas.calls[i].color, under),
                          platform::MinTextContrast)
                    << chart.name << ": " << canvas.calls[i].text << " on " << int(under.r) << ","
                    << int(under.g) << "," << int(under.b);
            }
            EXPECT_GT(texts, 4) << chart.name;
        }
}
