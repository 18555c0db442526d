// The partner printout on texts of the test's own, each titled with its file name: the
// woman first in the heading and the combination text, the interleaved main texts with a
// rule after each section, the title page, and nothing printed without a ticked number.

#include "numerology/PartnerReport.h"

#include "Fakes.h"
#include "FixtureTexts.h"
#include "RecordingCanvas.h"
#include "core/AppState.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/PartnerCombination.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace numerology;

namespace {

constexpr const char* Rule = "----";

struct PartnerReport : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState app{services};
    // Lebenszahl 38/11 (digit 2) and 34/7 (digit 7).
    persons::TPerson eleven{"Eva", "Elf", platform::datetime::encodeDate(1977, 7, 7), "EEL",
                            persons::SexFemale};
    persons::TPerson seven{"Sven", "Sieben", platform::datetime::encodeDate(1965, 11, 29), "SSI",
                           persons::SexMale};
    std::set<std::string> titles;

    void SetUp() override {
        app.settings.general.textschluessel = kdtest::FixtureKey;
        app.settings.einstellungen.titelblatt = false;
        app.settings.einstellungen.einleitung = true;
        app.settings.numerologie = core::NumerologieSettings{};
    }

    // The text of each key the calculator registered, titled with its file below dat/.
    void writeTexts(TNumerologie& numerology) {
        RegisterMainAnalysisTexts(numerology);
        RegisterPartnerCombinationTexts(numerology);
        for (int key = 0; key <= keys::PartnerLegend; ++key)
            if (const std::string* file = numerology.Texts().FileName(key))
                titles.insert(writeText(*file));
    }
    std::string writeText(const std::string& path) {
        const std::string relative = path.substr(path.rfind("/dat/") + 5);
        kdtest::WriteFixtureText(dir, relative, "\\t1" + relative + "\nText.\n");
        return relative;
    }
    std::string titleOf(TNumerologie& numerology, int key) {
        const std::string& path = *numerology.Texts().FileName(key);
        return path.substr(path.rfind("/dat/") + 5);
    }

    struct Printout {
        // A tall page, so that the texts stand on one page and no page break takes the
        // place of a rule.
        fakes::RecordingCanvas canvas{300, 2400, 20000};
        // The texts and rules in the order printed.
        std::vector<std::string> items;
    };
    // Prints the pair with `ticked` and returns what came out.
    std::unique_ptr<Printout> print(const persons::TPerson& person, const persons::TPerson& partner,
                                    std::array<bool, MainNumberCount> ticked, bool mainTexts) {
        TNumerologie own(app.settings, app.services);
        own.SetPerson(person);
        own.SetPartner(partner);
        own.SetSectionSwitches(ticked);
        TNumerologie other(app.settings, app.services);
        other.SetPerson(partner);
        other.SetSectionSwitches(ticked);
        TNumerologie reversed(app.settings, app.services);
        reversed.SetPerson(partner);
        reversed.SetPartner(person);
        for (TNumerologie* n : {&own, &other, &reversed})
            writeTexts(*n);

        auto out = std::make_unique<Printout>();
        printing::PrintJob job(out->canvas, app.settings, services.services);
        PrintPartnerAnalysis(job, own, other, mainTexts, services.services);
        for (const auto& call : out->canvas.calls) {
            if (call.op == fakes::RecordingCanvas::Op::Text)
                out->items.push_back(call.text);
            else if (call.op == fakes::RecordingCanvas::Op::Line && call.pen.width == 3)
                out->items.push_back(Rule);
        }
        // The window's calculators keep their persons and partners.
        EXPECT_EQ(own.Partner()->FullName(), partner.FullName());
        EXPECT_EQ(other.Partner(), nullptr);
        return out;
    }
};

std::array<bool, MainNumberCount> Ticked(std::initializer_list<MainNumber> numbers) {
    std::array<bool, MainNumberCount> on{};
    for (MainNumber n : numbers)
        on[static_cast<std::size_t>(IndexOf(n))] = true;
    return on;
}

// The position of `text` in `items` from `from` on; fails when it is missing.
std::size_t Find(const std::vector<std::string>& items, const std::string& text,
                 std::size_t from = 0) {
    for (std::size_t i = from; i < items.size(); ++i)
        if (items[i] == text)
            return i;
    ADD_FAILURE() << "not printed: " << text;
    return items.size();
}

} // namespace

TEST_F(PartnerReport, TheWomanComesFirstInTheHeadingAndInTheCombinationText) {
    struct Case {
        std::uint8_t personSex;
        std::uint8_t partnerSex;
        bool personFirst;
    } cases[] = {
        {persons::SexFemale, persons::SexMale, true},
        {persons::SexMale, persons::SexFemale, false},
        // The same sex: a woman is printed first, a man second.
        {persons::SexFemale, persons::SexFemale, true},
        {persons::SexMale, persons::SexMale, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.personSex * 10 + c.partnerSex);
        persons::TPerson person = eleven;
        person.SetSex(c.personSex);
        persons::TPerson partner = seven;
        partner.SetSex(c.partnerSex);
        EXPECT_EQ(printing::OwnComesFirst(person), c.personFirst);
        const auto out = print(person, partner, Ticked({MainNumber::Lebenszahl}), false);
        const std::string& first = c.personFirst ? person.FullName() : partner.FullName();
        const std::string& second = c.personFirst ? partner.FullName() : person.FullName();
        const std::vector<std::string>& items = out->items;
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items[0], "Numerologische-Partner-Analyse");
        EXPECT_EQ(items[1], "zwischen " + first + " und " + second);
        // With the introduction on, the legend; then the text of the pair in print order
        // and the two names under its squares.
        EXPECT_EQ(items[2], "partner/sie/lpa.txt");
        const std::size_t combination =
            Find(items, c.personFirst ? "partner/sie/2_7.txt" : "partner/sie/7_2.txt");
        const std::size_t firstName = Find(items, first, combination);
        EXPECT_LT(firstName, Find(items, second, firstName));
        EXPECT_EQ(std::count(items.begin(), items.end(), Rule), 0);
    }
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(PartnerReport, MainTextsAlternateSectionBySectionWithARuleAfterEach) {
    const auto out =
        print(eleven, seven, Ticked({MainNumber::Lebenszahl, MainNumber::Seelenzahl}), true);
    TNumerologie a(app.settings, app.services);
    a.SetPerson(eleven);
    RegisterMainAnalysisTexts(a);
    TNumerologie b(app.settings, app.services);
    b.SetPerson(seven);
    RegisterMainAnalysisTexts(b);
    const std::string ea = eleven.FullName();
    const std::string sb = seven.FullName();
    const std::vector<std::string> expected{
        "Numerologische-Partner-Analyse",
        "zwischen " + ea + " und " + sb,
        "partner/sie/lpa.txt",
        titleOf(a, keys::LebenszahlLegend),
        ea,
        titleOf(a, keys::Lebenszahl),
        titleOf(a, keys::LebenszahlVibration),
        sb,
        titleOf(b, keys::Lebenszahl),
        titleOf(b, keys::LebenszahlVibration),
        Rule,
        titleOf(a, keys::SeelenzahlLegend),
        ea,
        titleOf(a, keys::Seelenzahl),
        titleOf(a, keys::SeelenzahlVibration),
        sb,
        titleOf(b, keys::Seelenzahl),
        titleOf(b, keys::SeelenzahlVibration),
        Rule,
        // Astrology and tarot of the Lebenszahl: a block per person, one rule after both.
        ea,
        titleOf(a, keys::LebenszahlAstrology),
        titleOf(a, keys::LebenszahlTarot),
        sb,
        titleOf(b, keys::LebenszahlAstrology),
        titleOf(b, keys::LebenszahlTarot),
        Rule,
        "partner/sie/2_7.txt",
    };
    // The texts and rules as printed, without bodies, footers and the names under the
    // pair's squares.
    const std::set<std::string> known(expected.begin(), expected.end());
    std::vector<std::string> printed;
    for (const std::string& item : out->items)
        if (known.count(item) && printed.size() < expected.size())
            printed.push_back(item);
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(services.progress.fractions.front(), 0.2);
    EXPECT_EQ(services.progress.fractions.back(), 1.0);
}

TEST_F(PartnerReport, TheTitlePageShowsBothPersonsInPrintOrderWithTheirNumbers) {
    app.settings.einstellungen.titelblatt = true;
    persons::TPerson man = eleven;
    man.SetSex(persons::SexMale);
    const auto out =
        print(man, seven, Ticked({MainNumber::Lebenszahl, MainNumber::Machtzahl}), false);
    std::vector<std::string> titlePage;
    for (const auto& call : out->canvas.Texts())
        if (call.page == 1)
            titlePage.push_back(call.text);
    TNumerologie a(app.settings, app.services);
    a.SetPerson(man);
    TNumerologie b(app.settings, app.services);
    b.SetPerson(seven);
    // Two men: the partner first.
    const std::size_t between = Find(titlePage, "zwischen");
    const std::size_t first = Find(titlePage, seven.FullName(), between);
    const std::size_t firstNumber =
        Find(titlePage, DisplayText(b.Numbers(), MainNumber::Lebenszahl), first);
    const std::size_t power = Find(titlePage, "Machtzahl", firstNumber);
    const std::size_t und = Find(titlePage, "und", power);
    const std::size_t second = Find(titlePage, man.FullName(), und);
    Find(titlePage, DisplayText(a.Numbers(), MainNumber::Lebenszahl), second);
    EXPECT_EQ(std::count(titlePage.begin(), titlePage.end(), "Seelenzahl"), 0);
    // The heading starts the second page.
    for (const auto& call : out->canvas.Texts())
        if (call.text == "Numerologische-Partner-Analyse" && call.page == 2)
            return;
    ADD_FAILURE() << "no heading on page 2";
}

TEST_F(PartnerReport, NothingTickedShowsAnErrorAndPrintsNothing) {
    const auto out = print(eleven, seven, {}, true);
    EXPECT_TRUE(out->canvas.calls.empty());
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Sie haben keine Auswertung ausgewählt.\rWählen Sie mindestens eine aus.");
}
