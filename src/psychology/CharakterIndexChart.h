#pragma once
// The Charakter-Index on paper: the chart that rings the dominant character counters and
// the index on its scale from −30 to 30 between the texts of both ends, and the table of
// the four counters and the index.

#include "CharakterIndex.h"
#include "EvaluationGraphics.h"

#include <vector>

namespace psychology {

// The counters 1–4 whose value equals the dominant value: their labels "K1" … "K4" are
// ringed (several when several are equal).
std::vector<int> RingedCounters(const CharakterIndex& ci);

// The values of the index scale −30, −25, … 30 that lie closer than 3 to `index`: the
// ringed ticks.
std::vector<int> RingedIndexTicks(int index);

// Draws the index chart across `frame` from y on and moves y below it.
void DrawIndexChart(platform::Canvas& canvas, const CharakterIndex& ci, BandFrame frame, int& y);

// Draws the table of "Kategorie 1" … "Kategorie 4" and "Charakter-Index" at x from y on,
// two fifths of the page wide, and moves y below it.
void DrawIndexTable(platform::Canvas& canvas, const CharakterIndex& ci, int x, int& y);

} // namespace psychology
