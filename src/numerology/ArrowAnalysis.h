#pragma once
// The Pythagoras square of the person of a calculator: the digit counts from the sources the
// user ticks, the arrows they form, and the texts registered for them in the calculator's
// text collection from key 400 on (the legend pyt.txt when [Phythagoras] pfeile_legende is
// on, the arrow texts when pfeile_pfeile is on, the digit texts when pfeile_zahlen is on).
// It keeps what the last square found, so that the texts, the lists and the printout agree.

#include "ArrowSquare.h"
#include "TextLibrary.h"

#include <map>
#include <string>
#include <vector>

namespace core {
struct Settings;
}
namespace platform {
class Files;
}

namespace numerology {

class TNumerologie;

class ArrowAnalysis {
public:
    // `numerology` holds the person; `settings` (text form and switches, read at each
    // computation) and `files` (the program folder) must outlive the object.
    ArrowAnalysis(TNumerologie& numerology, const core::Settings& settings,
                  const platform::Files& files);

    // The counts of the person's first name, birth date or both (nothing without a person);
    // also forgets the arrows found before.
    DigitTally DigitCounts(bool useName, bool useBirthDate);
    // Draws the grid with its cell texts when a canvas is given (at `style`), finds the
    // arrows and draws their lines when `drawArrows` is set, registers the texts and, with
    // `withSummary`, keeps the arrow list and the count lines as ArrowSummary() and
    // CountSummary(); y moves down by three cells.
    void ArrowSquare(const DigitTally& counts, platform::Canvas* canvas, const SquareStyle& style,
                     int& y, bool drawArrows, bool withSummary);
    // The arrow list and the count lines of the sources; empty when neither is used.
    std::string ArrowList(bool useName, bool useBirthDate);
    std::string CountLines(bool useName, bool useBirthDate);
    // The registered texts composed in key order: from the legend on when it is registered
    // and `withLegend` is set, else from the first text after it; empty unless `wanted`.
    std::string ArrowTexts(bool wanted, bool withLegend);

    // The arrow list and the count lines of the last square drawn with its summary.
    const std::string& ArrowSummary() const { return arrowSummary_; }
    const std::string& CountSummary() const { return countSummary_; }
    // What the last square found.
    const std::vector<int>& ArrowsFound() const { return arrows_; }
    const DigitTally& LastCounts() const { return counts_; }
    // The key of an arrow's text, or -1 when it is not registered.
    int ArrowTextKey(int arrow) const;
    // The keys of the digit texts, in digit order.
    const std::vector<int>& DigitTextKeys() const { return digitKeys_; }
    // How many texts the last square registered from key 400 on.
    int TextsRegistered() const { return textCount_; }
    // Registers the legend under a key of its own for the printout's introduction; it is
    // never composed with the arrow texts.
    void RegisterIntroduction();

    TNumerologie& Numerology() { return numerology_; }
    const core::Settings& Settings() const { return settings_; }

private:
    void registerTexts(const DigitTally& counts);

    TNumerologie& numerology_;
    const core::Settings& settings_;
    const platform::Files& files_;
    DigitTally counts_{};
    std::vector<int> arrows_;
    std::string arrowSummary_;
    std::string countSummary_;
    bool legendRegistered_ = false;
    int textCount_ = 0;
    std::map<int, int> arrowKeys_;
    std::vector<int> digitKeys_;
};

} // namespace numerology
