/*
 * Computes a person's digit tally through TNumerologie. ArrowSquare then stores that tally and its
 * arrows, draws them when asked, and registers the matching text files under consecutive keys from
 * keys::Pythagoras. The other methods read that stored state back. DigitCounts clears the arrows,
 * so ArrowSquare must follow it before ArrowsFound, ArrowTextKey or ArrowTexts give anything.
 */
#include "ArrowAnalysis.h"

#include "TNumerologie.h"
#include "core/Settings.h"
#include "platform/Files.h"
#include "texts/Compose.h"

namespace numerology {

ArrowAnalysis::ArrowAnalysis(TNumerologie& numerology, const core::Settings& settings,
                             const platform::Files& files)
    : numerology_(numerology), settings_(settings), files_(files) {}

DigitTally ArrowAnalysis::DigitCounts(bool useName, bool useBirthDate) {
    arrows_.clear();
    DigitTally counts{};
    const persons::TPerson* person = numerology_.Person();
    if (!person)
        return counts;
    // The name and birth-date tallies are added cell by cell, so a digit found in both sources
    // counts twice.
    if (useName)
        counts = counts + NameDigits(person->FirstName());
    if (useBirthDate)
        counts = counts + BirthDateDigits(person->BirthDateTime());
    return counts;
}

void ArrowAnalysis::ArrowSquare(const DigitTally& counts, platform::Canvas* canvas,
                                const SquareStyle& style, int& y, bool drawArrows,
                                bool withSummary) {
    // Stored before the texts are registered, so that LastCounts, ArrowsFound and the text keys
    // all describe this one square.
    counts_ = counts;
    arrows_ = FindArrows(counts);
    if (canvas) {
        DrawDigitSquare(*canvas, counts, style);
        if (drawArrows)
            for (int arrow : arrows_)
                DrawArrowLine(*canvas, arrow, style);
    }
    // Texts are registered even without a canvas, so ArrowList and CountLines also replace the
    // registered texts and their keys.
    registerTexts(counts);
    if (withSummary) {
        arrowSummary_ = ArrowListText(arrows_);
        countSummary_ = CountLinesText(counts);
    }
    // Callers moving down a page rely on this: the square is three cells tall whether it was drawn
    // or not.
    y += 3 * style.cell;
}

std::string ArrowAnalysis::ArrowList(bool useName, bool useBirthDate) {
    if (!useName && !useBirthDate)
        return {};
    int y = 0;
    // Runs a whole square without a canvas only to fill the summaries; ArrowSummary, CountSummary
    // and the registered texts change as a side effect.
    ArrowSquare(DigitCounts(useName, useBirthDate), nullptr, {}, y, false, true);
    return arrowSummary_;
}

std::string ArrowAnalysis::CountLines(bool useName, bool useBirthDate) {
    if (!useName && !useBirthDate)
        return {};
    int y = 0;
    ArrowSquare(DigitCounts(useName, useBirthDate), nullptr, {}, y, false, true);
    return countSummary_;
}

std::string ArrowAnalysis::ArrowTexts(bool wanted, bool withLegend) {
    if (!wanted || textCount_ == 0)
        return {};
    // With P for keys::Pythagoras: a legend, two arrows and three digits give textCount_ 6 and
    // keys P to P+5; without the legend wanted, composition starts at P+1.
    const int first = legendRegistered_ && !withLegend ? keys::Pythagoras + 1 : keys::Pythagoras;
    std::string text;
    texts::ComposeRange(numerology_.Texts(), text, first, keys::Pythagoras + textCount_ - 1,
                        core::HeadingStyleOf(settings_));
    return text;
}

int ArrowAnalysis::ArrowTextKey(int arrow) const {
    const auto it = arrowKeys_.find(arrow);
    return it == arrowKeys_.end() ? -1 : it->second;
}

void ArrowAnalysis::RegisterIntroduction() {
    const TextPlace place = TextPlaceOf(settings_, files_);
    // The legend file goes under keys::ArrowIntroduction whether or not pfeile_legende is on.
    numerology_.Texts().Add(place.Path(folders::Pythagoras, ArrowLegendFile),
                            keys::ArrowIntroduction);
}

// Numbers the texts on from 400 in the order legend, arrows, digits, as far as their
// switches are on.
void ArrowAnalysis::registerTexts(const DigitTally& counts) {
    const core::PhythagorasSettings& on = settings_.phythagoras;
    const TextPlace place = TextPlaceOf(settings_, files_);
    texts::TNumTexts& texts = numerology_.Texts();
    // add returns the key it used and then advances it, so the keys stay consecutive with no gaps,
    // whichever switches are off.
    int key = keys::Pythagoras;
    const auto add = [&](const std::string& fileName) {
        texts.Add(place.Path(folders::Pythagoras, fileName), key);
        return key++;
    };
    legendRegistered_ = on.pfeile_legende;
    if (legendRegistered_)
        add(std::string(ArrowLegendFile));
    // Old keys are cleared even when the switch is off, so ArrowTextKey then answers -1 for every
    // arrow.
    arrowKeys_.clear();
    if (on.pfeile_pfeile)
        for (int arrow : arrows_)
            arrowKeys_[arrow] = add(ArrowFileName(arrow));
    digitKeys_.clear();
    if (on.pfeile_zahlen)
        for (int digit = 1; digit <= 9; ++digit)
            if (const unsigned c = counts[static_cast<std::size_t>(digit - 1)]; c > 0)
                digitKeys_.push_back(add(DigitFileName(digit, c)));
    // The number of keys handed out, which ArrowTexts uses to find the end of its range.
    textCount_ = key - keys::Pythagoras;
}

} // namespace numerology
