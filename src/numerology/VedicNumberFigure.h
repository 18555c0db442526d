#pragma once
// The small Vedic square that a printout draws beside a numbered heading, or for the two
// digits of a partner combination: the figures of the number's digits, filled and in the
// order the Vedic square settings ([Einstellungen] vedisch_gefuellt, vedisch_vorwaerts)
// say at the time of drawing.

#include "printing/NumberFigure.h"
#include "printing/PrintJob.h"

namespace core {
struct Settings;
}

namespace numerology {

class VedicNumberFigure : public printing::NumberFigure {
public:
    // `settings` must outlive the figure.
    explicit VedicNumberFigure(const core::Settings& settings) : settings_(settings) {}

    // The square with its corner at `topLeft`, one pixel per device unit, grid step
    // side / 9; nothing for a number below 1.
    void Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
              int side) const override;

private:
    const core::Settings& settings_;
};

// Draws the small Vedic squares of a print job for the lifetime of the object (beside
// numbered headings and for partner combinations); the figure the job had before comes
// back afterwards, however the printout ends.
class VedicFigureInstalled {
public:
    explicit VedicFigureInstalled(printing::PrintJob& job)
        : job_(job), figure_(job.Settings()), previous_(job.InstalledNumberFigure()) {
        job.SetNumberFigure(&figure_);
    }
    ~VedicFigureInstalled() { job_.SetNumberFigure(previous_); }
    VedicFigureInstalled(const VedicFigureInstalled&) = delete;
    VedicFigureInstalled& operator=(const VedicFigureInstalled&) = delete;

private:
    printing::PrintJob& job_;
    VedicNumberFigure figure_;
    const printing::NumberFigure* previous_;
};

} // namespace numerology
