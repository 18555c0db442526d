#include "DivineTriangleFigure.h"

#include <cmath>
#include <vector>

namespace numerology {
namespace {

using platform::Point;

struct Vec {
    double x = 0, y = 0;
};

Vec operator-(Point a, Point b) {
    return {static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)};
}

Point Mid(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

Vec Unit(Vec v) {
    const double length = std::hypot(v.x, v.y);
    return length > 0 ? Vec{v.x / length, v.y / length} : Vec{0, 0};
}

class FigurePainter {
public:
    FigurePainter(platform::Canvas& canvas, const std::string& fontName, int leg)
        : canvas_(canvas), fontName_(fontName), gap_(std::max(2, leg / 30)) {}

    void Font(int points, bool bold) {
        platform::Font font;
        font.name = fontName_;
        font.points = points;
        font.bold = bold;
        canvas_.setFont(font);
    }

    void Line(Point from, Point to) {
        platform::Pen pen;
        pen.color = TriangleLineColor;
        pen.width = std::max(1, canvas_.dpiX() / 300);
        canvas_.line(from, to, pen);
    }

    // `text` centred on `centre`.
    void Centred(Point centre, const std::string& text) {
        canvas_.text(centre.x - canvas_.textWidth(text) / 2,
                     centre.y - canvas_.textHeight(text) / 2, text);
    }

    // `text` beside `anchor` in the direction `towards`, a small gap away from it.
    void Beside(Point anchor, Vec towards, const std::string& text) {
        const Vec d = Unit(towards);
        const double w = canvas_.textWidth(text);
        const double h = canvas_.textHeight(text);
        const double distance = gap_ + std::abs(d.x) * w / 2 + std::abs(d.y) * h / 2;
        Centred({anchor.x + static_cast<int>(std::lround(d.x * distance)),
                 anchor.y + static_cast<int>(std::lround(d.y * distance))},
                text);
    }

    // The cell text beside the side from `a` to `b` of the square around `centre`, outside.
    void Cell(Point a, Point b, Point centre, const TriangleCell& cell) {
        const Point middle = Mid(a, b);
        Beside(middle, middle - centre, CellText(cell));
    }

    // An "x" inside the square around `centre`, close to its corner `corner`.
    void WordEnd(Point corner, Point centre) {
        const Vec inward = centre - corner;
        Centred({corner.x + static_cast<int>(inward.x * 0.22),
                 corner.y + static_cast<int>(inward.y * 0.22)},
                "x");
    }

    int Gap() const { return gap_; }
    platform::Canvas& Canvas() { return canvas_; }

private:
    platform::Canvas& canvas_;
    std::string fontName_;
    int gap_;
};

std::string CornerLabel(char letter, int age) {
    return std::string(1, letter) + " " + std::to_string(age);
}

std::string BirthPart(unsigned value, unsigned reduced) {
    return std::to_string(value) + "/" + std::to_string(reduced);
}

} // namespace

void DrawTriangleFigure(platform::Canvas& canvas, const TriangleNumbers& numbers,
                        TriangleFigure figure, const TriangleFigurePlace& place,
                        const std::string& fontName) {
    const int a = place.verticalLeg;
    const int b = place.HorizontalLeg();
    const Point D = place.rightAngle;
    const Point A{D.x, D.y - a};
    const Point B{D.x - a, D.y - a};
    const Point C{D.x - a, D.y};
    const Point G{D.x + b, D.y};
    const Point E{D.x, D.y + b};
    const Point F{D.x + b, D.y + b};
    const Point H{G.x + a, G.y - b};
    const Point I{A.x + a, A.y - b};
    const Point square1 = Mid(A, C); // centres: the middle of a diagonal
    const Point square2 = Mid(D, F);
    const Point square3 = Mid(G, I);
    const bool first = figure == TriangleFigure::BisAlter81;
    const TriangleCells& cells = numbers.cells;

    FigurePainter p(canvas, fontName, a);
    // Lines: the square on the vertical leg and the triangle, on the first figure also the
    // other two squares.
    const std::vector<Point> outline = first ? std::vector<Point>{A, B, C, D, E, F, G, H, I, A}
                                             : std::vector<Point>{A, B, C, D, G, A};
    for (std::size_t i = 1; i < outline.size(); ++i)
        p.Line(outline[i - 1], outline[i]);
    p.Line(A, D);
    if (first)
        p.Line(D, G), p.Line(G, A);

    // The height of a cell text, above which the label of A stays clear of the cell on A–B.
    p.Font(10, true);
    const int cellHeight = canvas.textHeight("A=1");

    // The ages at the corners.
    p.Font(7, false);
    const Vec up{0, -1};
    if (first) {
        p.Beside({A.x, A.y - cellHeight}, {-0.3, -1}, "A 0, 81");
        p.Beside(B, B - square1, CornerLabel('B', 9));
        p.Beside(C, C - square1, CornerLabel('C', 18));
        p.Beside(D, {1, -1}, CornerLabel('D', 27));
        p.Beside(E, E - square2, CornerLabel('E', 36));
        p.Beside(F, F - square2, CornerLabel('F', 45));
        p.Beside(G, {1, 0.25}, CornerLabel('G', 54));
        p.Beside(H, H - square3, CornerLabel('H', 63));
        p.Beside(I, I - square3, CornerLabel('I', 72));
    } else {
        p.Beside(A, up, CornerLabel('A', 81));
        p.Beside(B, B - square1, CornerLabel('B', 102));
        p.Beside(C, C - square1, CornerLabel('C', 123));
        p.Beside(D, {0.7, 1}, CornerLabel('D', 144));
    }

    // The birth parts at the middles of the legs and of the hypotenuse.
    p.Font(8, false);
    const std::string month = BirthPart(numbers.month, CrossSum(numbers.month));
    p.Beside(Mid(A, D), {1, -0.3}, month);
    if (first) {
        p.Beside(Mid(D, G), up, BirthPart(numbers.day, CrossSum(numbers.day)));
        p.Beside(Mid(G, A), Mid(G, A) - D, BirthPart(numbers.YearSum(), Reduce(numbers.YearSum())));
    }

    // Cells, word ends, square and date numbers.
    p.Font(10, true);
    struct Side {
        Point from, to, centre;
    };
    const std::vector<Side> sides =
        first ? std::vector<Side>{{A, B, square1}, {B, C, square1}, {C, D, square1},
                                  {D, E, square2}, {E, F, square2}, {F, G, square2},
                                  {G, H, square3}, {H, I, square3}, {I, A, square3}}
              : std::vector<Side>{{A, B, square1}, {B, C, square1}, {C, D, square1}};
    const std::size_t firstCell = first ? 0 : 9;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const TriangleCell& cell = cells[firstCell + i];
        p.Cell(sides[i].from, sides[i].to, sides[i].centre, cell);
        // The last side ends where the figure started: no mark there.
        if (cell.wordEnd && i + 1 < sides.size())
            p.WordEnd(sides[i].to, sides[i].centre);
    }
    if (first) {
        p.Centred(square1, ShortPairText(numbers.square1));
        p.Centred(square2, ShortPairText(numbers.square2));
        p.Centred(square3, ShortPairText(numbers.square3));
    } else {
        p.Centred(square1, ShortPairText(numbers.square4));
    }
    // The date number a little below the centre of the triangle's inscribed circle, clear
    // of the birth parts on the legs.
    const int inradius = (a + b - static_cast<int>(std::lround(std::hypot(a, b)))) / 2;
    p.Centred({D.x + inradius + inradius / 4, D.y - inradius + inradius / 8},
              ShortPairText(numbers.date));
}

} // namespace numerology
