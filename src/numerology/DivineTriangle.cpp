/*
 * Turns a first name and a birth date into the divine triangle. LettersOf folds the name to
 * capitals A … Z with word-end marks, ComputeTriangleCells spreads them over the twelve cells, and
 * ComputeTriangle adds the birth parts to give the date pair and the four square pairs.
 * Experiences lays the figure's stretches over ages 0 … 81 or 81 … 144 and places numbers at ages,
 * and Periods merges those by number. RegisterTriangleTexts registers the square texts and then
 * the period texts under consecutive keys and records the tarot keys, so the returned
 * TriangleTexts tells where each kind lies.
 */
#include "DivineTriangle.h"

#include "persons/TPerson.h"
#include "platform/Errors.h"
#include "texts/TNumTexts.h"

#include <algorithm>

namespace numerology {
namespace {

// The letters of a first name that the cells take, with their word-end marks.
struct MarkedLetters {
    std::string letters;
    std::vector<bool> wordEnds;
};

// A blank, a hyphen or an apostrophe (straight or typographic) ends a word.
bool EndsWord(std::string_view rest) {
    // rest is never empty here, because LettersOf calls this only with an index inside the folded
    // string.
    if (rest[0] == ' ' || rest[0] == '-' || rest[0] == '\'')
        return true;
    // U+2019 and U+2018 in UTF-8
    return rest.size() >= 3 && rest.substr(0, 2) == "\xE2\x80" &&
           (rest[2] == '\x99' || rest[2] == '\x98');
}

// Separators before the first letter mark nothing, and a run of separators marks the same letter
// again. For "Anna-Lena" the letters are ANNALENA, with word ends at indices 3 and 7.
MarkedLetters LettersOf(std::string_view firstName) {
    std::string folded = ToCapitals(firstName);
    FoldAccents(folded);
    MarkedLetters marked;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        if (c >= 'A' && c <= 'Z') {
            marked.letters += c;
            marked.wordEnds.push_back(false);
        } else if (EndsWord(std::string_view(folded).substr(i)) && !marked.wordEnds.empty()) {
            marked.wordEnds.back() = true;
        }
    }
    // The last letter is marked even when no separator follows it.
    if (!marked.wordEnds.empty())
        marked.wordEnds.back() = true;
    return marked;
}

NumberPair ClampedPair(unsigned compound) {
    // The reduced value comes from the clamped compound, not from the raw sum.
    const unsigned c = ClampCompound(compound);
    return {c, Reduce(CrossSum(c))};
}

// The experiences of one stretch in the large procedure: for each (reduced offset, number)
// the pair of ages start + CrossSum(offset) and end − CrossSum(offset).
void AddLargeStretch(std::vector<Experience>& out, int start, int length,
                     std::initializer_list<std::pair<unsigned, unsigned>> parts) {
    for (const auto& [offsetOf, number] : parts) {
        // The two ages mirror each other inside the stretch. For a stretch from 0 of length 9 and
        // month 12, the offset is 3, which gives ages 3 and 6.
        const int offset = static_cast<int>(CrossSum(offsetOf));
        out.push_back({start + offset, number});
        out.push_back({start + length - offset, number});
    }
}

// The two experiences of one stretch in the small procedure: the earlier age gets the
// letter with the square, the later one the letter with the birth part. An age that a
// large reduced value pushes below 0 is kept at 0.
void AddSmallStretch(std::vector<Experience>& out, int start, int length, const TriangleCell& cell,
                     unsigned square, unsigned birthPart) {
    // For the stretch from 0 of length 9, a reduced value of 11 gives a first age of 11 and a
    // second of max(0, −2) = 0. The else branch then gives age 0 the square sum, so the earlier
    // age always takes the square.
    const int r = static_cast<int>(cell.reduced);
    const int first = std::max(0, start + r);
    const int second = std::max(0, start + length - r);
    const unsigned withSquare = cell.value + square;
    const unsigned withBirth = birthPart + cell.value;
    if (first < second) {
        out.push_back({first, withSquare});
        out.push_back({second, withBirth});
    } else {
        out.push_back({first, withBirth});
        out.push_back({second, withSquare});
    }
}

// Only one cross-sum step is taken. 48 becomes 12, while 19 stays 19 because its cross sum of 10
// is not above 10.
unsigned Normalised(unsigned n) {
    const unsigned sum = CrossSum(n);
    return sum > 10 && !IsMasterNumber(sum) ? sum : n;
}

// Registers `fileName` under `key` with `caption` as its caption, replacing an older one;
// an empty caption removes it.
void RegisterWithCaption(texts::TNumTexts& texts, const std::string& fileName, int key,
                         const std::string& caption) {
    texts.Add(fileName, key);
    texts.ReplaceCaption(key, caption);
}

// A text and, with `withTarot`, its tarot text at the next key; `key` moves past both.
void RegisterPair(texts::TNumTexts& texts, const TextPlace& place, NumberPair number,
                  const std::string& caption, bool withTarot, int& key, TriangleTexts& where) {
    RegisterWithCaption(texts, place.Path(folders::Temporary, PairFileName("ts", number)), key++,
                        caption);
    if (!withTarot)
        return;
    // The tarot text gets an empty caption, so an older caption on that key does not remain.
    RegisterWithCaption(texts, place.Path(folders::TemporaryTarot, PairFileName("te", number)), key,
                        {});
    // Keys outside the bitset's 0 … 255 are still registered but not recorded, so ShowsTitle gives
    // them no title once they lie past firstPeriodKey.
    if (key >= 0 && key < 256)
        where.tarotKeys.set(static_cast<std::size_t>(key));
    ++key;
}

std::string SquareCaption(const char* name) {
    // The caption ends with two CR LF pairs before the square's text.
    return std::string(name) + ":\r\n\r\n";
}

} // namespace

std::string CellText(const TriangleCell& cell) {
    std::string text(1, cell.letter);
    text += "=" + std::to_string(cell.value);
    if (cell.reduced != cell.value)
        text += "/" + std::to_string(cell.reduced);
    return text;
}

std::string ShortPairText(NumberPair pair) {
    return pair.reduced == pair.compound ? std::to_string(pair.compound) : PairText(pair);
}

bool HasTriangleLetters(std::string_view firstName) {
    return !LettersOf(firstName).letters.empty();
}

TriangleCells ComputeTriangleCells(std::string_view firstName) {
    const MarkedLetters marked = LettersOf(firstName);
    if (marked.letters.empty())
        throw platform::Error(NoTriangleLettersMessage);
    TriangleCells cells;
    const std::size_t length = marked.letters.size();
    for (std::size_t q = 0; q < cells.size(); ++q) {
        TriangleCell& cell = cells[q];
        // q % length repeats short names: "ANNA" fills the twelve cells as ANNA ANNA ANNA, with
        // word ends at cells 3, 7 and 11. A name longer than twelve letters uses only its first
        // twelve.
        cell.letter = marked.letters[q % length];
        cell.value = static_cast<unsigned>(cell.letter - 'A' + 1);
        cell.reduced = Reduce(CrossSum(cell.value));
        cell.wordEnd = marked.wordEnds[q % length];
    }
    return cells;
}

TriangleNumbers ComputeTriangle(const persons::TPerson& person, Method method) {
    TriangleNumbers n;
    n.cells = ComputeTriangleCells(person.FirstName());
    n.month = static_cast<unsigned>(person.Month());
    n.day = static_cast<unsigned>(person.Day());
    n.year = static_cast<unsigned>(person.Year());
    const auto v = [&n](std::size_t q) { return n.cells[q].value; };
    // The date pair keeps only DateNumber's compound and takes its own reduced value through
    // ClampedPair.
    n.date = ClampedPair(DateNumber(person.Day(), person.Month(), person.Year(), method).compound);
    n.square1 = ClampedPair(n.month + v(0) + v(1) + v(2));
    n.square2 = ClampedPair(n.day + v(3) + v(4) + v(5));
    n.square3 = ClampedPair(n.YearSum() + v(6) + v(7) + v(8));
    n.square4 = ClampedPair(n.month + v(9) + v(10) + v(11));
    return n;
}

std::vector<Experience> Experiences(const TriangleNumbers& n, TriangleProcedure procedure,
                                    TriangleFigure figure) {
    std::vector<Experience> out;
    const bool large = procedure == TriangleProcedure::Gross;
    if (figure == TriangleFigure::BisAlter81) {
        // Nine stretches of nine years cover ages 0 … 81. Through k / 3, stretches 0–2 take the
        // first square and the month, 3–5 the second square and the day, and 6–8 the third square
        // and the year's cross sum. The small procedure uses cell k.
        const NumberPair squares[] = {n.square1, n.square2, n.square3};
        const unsigned birthParts[] = {n.month, n.day, n.YearSum()};
        for (int k = 0; k < 9; ++k) {
            const NumberPair square = squares[k / 3];
            const unsigned part = birthParts[k / 3];
            if (large)
                AddLargeStretch(out, 9 * k, 9,
                                {{square.reduced, square.compound},
                                 {part, part},
                                 {n.date.reduced, n.date.compound}});
            else
                AddSmallStretch(out, 9 * k, 9, n.cells[static_cast<std::size_t>(k)],
                                square.compound, part);
        }
        return out;
    }
    for (int j = 0; j < 3; ++j) {
        // The three stretches of 21 years start at 81, 102 and 123, so the second figure ends at
        // 144. All three use the fourth square and the month, and the small procedure uses cells 9
        // … 11.
        const int start = 81 + 21 * j;
        if (large)
            AddLargeStretch(out, start, 21,
                            {{n.square4.reduced, n.square4.compound},
                             {n.month, n.month},
                             {n.date.reduced, n.date.compound}});
        else
            AddSmallStretch(out, start, 21, n.cells[static_cast<std::size_t>(9 + j)],
                            n.square4.compound, n.month);
    }
    return out;
}

std::vector<Period> Periods(const std::vector<Experience>& experiences) {
    std::vector<Experience> entries = experiences;
    // The copy is normalised first, so 39 and 48 both become 12 and fall into one period.
    for (Experience& e : entries)
        e.number = Normalised(e.number);
    std::vector<Period> periods;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const unsigned number = entries[i].number;
        // A 0 marks an entry already claimed by an earlier period, or an experience whose number
        // was 0 to begin with, so it starts no period.
        if (number == 0)
            continue;
        std::vector<int> ages;
        for (std::size_t j = i; j < entries.size(); ++j) {
            if (entries[j].number != number)
                continue;
            ages.push_back(entries[j].age);
            // Claiming each match here keeps the same number from forming a second period later in
            // the loop.
            entries[j].number = 0;
        }
        std::sort(ages.begin(), ages.end());
        // Two experiences with the same number at the same age list that age only once.
        ages.erase(std::unique(ages.begin(), ages.end()), ages.end());
        // ClampedPair turns the normalised number back into a compound and reduced pair for the
        // caption and the file name.
        periods.push_back({std::move(ages), ClampedPair(number)});
    }
    return periods;
}

std::string PeriodCaption(const Period& period) {
    std::string caption = "Im Alter von ";
    for (std::size_t i = 0; i < period.ages.size(); ++i) {
        if (i > 0)
            caption += ", ";
        caption += std::to_string(period.ages[i]);
    }
    return caption + " Jahren gab es eine " + ShortPairText(period.number) + " Erfahrung";
}

TriangleTexts RegisterTriangleTexts(texts::TNumTexts& texts, const TextPlace& place,
                                    const TriangleNumbers& numbers, TriangleProcedure procedure,
                                    TriangleFigure figure, bool withTarot) {
    TriangleTexts where;
    const bool first = figure == TriangleFigure::BisAlter81;
    where.firstKey = first ? keys::FirstTriangle : keys::SecondTriangle;
    int key = where.firstKey;
    if (first) {
        const std::pair<NumberPair, const char*> squares[] = {{numbers.square1, JugendCaption},
                                                              {numbers.square2, MachtCaption},
                                                              {numbers.square3, WeisheitCaption},
                                                              {numbers.date, SeitenCaption}};
        for (const auto& [pair, name] : squares)
            RegisterPair(texts, place, pair, SquareCaption(name), withTarot, key, where);
    } else {
        // The fourth square shows no tarot text.
        RegisterPair(texts, place, numbers.square4, SquareCaption(JugendCaption), false, key,
                     where);
    }
    where.firstPeriodKey = key;
    // The period keys follow straight after the square keys. With withTarot each period takes two
    // keys, so lastKey depends on how many distinct numbers Periods finds.
    for (const Period& period : Periods(Experiences(numbers, procedure, figure)))
        RegisterPair(texts, place, period.number, PeriodCaption(period) + "\r\n", withTarot, key,
                     where);
    where.lastKey = key - 1;
    return where;
}

} // namespace numerology
