#pragma once
// The Vedic square of a number: the figures of its digits drawn over one another, either
// for a number given directly (taken from the digits of a text) or for one of the seven
// numerology numbers of a person, computed from name and birth date.

#include "platform/Canvas.h"

#include <string>
#include <string_view>

namespace core {
struct Settings;
}

namespace numerology {

class TVedisch {
public:
    // The kinds of number, in the order of the windows' selection lists.
    static constexpr int FirstKind = 1; // Lebensaufgabenzahl
    static constexpr int LastKind = 7;  // Farb- und Musikzahl
    // The largest side that Show draws.
    static constexpr int MaxShowSide = 1000;

    // `settings` gives the calculation method at every computation; it must outlive the
    // object. The object starts without number, name or kind, forwards off.
    explicit TVedisch(const core::Settings& settings);

    // The person's first and last name separated by one blank (at most 255 characters are
    // kept) and birth moment; the number is computed from them again.
    void SetPerson(std::string_view nameText, double birth);
    // The number from the digits of `text`: up to 9 characters, its digits in their order;
    // 10 characters or more, each digit that occurs once, in ascending order ("16.05.1999"
    // gives 1569); an empty text gives 0. A text with characters but no digit throws
    // platform::Error.
    void SetNumberFromText(std::string_view text);
    // A number given directly; 0 means that it is computed from the person.
    void SetNumber(int number) { number_ = number < 0 ? 0 : number; }
    // 1 … 7, see FirstKind.
    void SetKind(int kind) { kind_ = kind; }
    void SetForward(bool forward) { forward_ = forward; }

    int Number() const { return number_; }
    int Kind() const { return kind_; }
    bool Forward() const { return forward_; }
    const std::string& NameText() const { return nameText_; }
    double Date() const { return date_; }

    // A set number as its digits. Otherwise the number of the kind for the person:
    // the slash form "U/R" (U alone for the single-value kinds 5 to 7), the plain form the
    // digits of U followed by those of R, also when R is 0 ("2911", "70"). Empty for a
    // kind outside 1 … 7.
    std::string NumberText(bool slashForm) const;
    // The digits whose figures are drawn, in their order; empty when neither a number
    // nor a name is set.
    std::string DigitString() const;

    // Draws the square of `side` pixels onto `canvas` at (0, 0), the grid starting one
    // grid step less one pixel from the corner. Nothing for a side above MaxShowSide.
    void Show(platform::Canvas& canvas, int side, bool filled) const;
    // Prints the square of `side` pixels with the grid at its corner. With `centred`, each
    // pixel becomes 1/300 inch (at the canvas resolution), centred across the page and
    // shifted right by x, its top at y; otherwise its corner at (x, y), one pixel per
    // device unit. Returns the printed height, by which a centred print moves the
    // position down.
    int PrintAt(platform::Canvas& canvas, int x, int y, int side, bool filled, bool centred) const;

private:
    const core::Settings& settings_;
    int number_ = 0;
    std::string nameText_;
    double date_ = 0.0;
    int kind_ = 0;
    bool forward_ = false;
};

} // namespace numerology
