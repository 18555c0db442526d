#include "printing/PrintRanges.h"

#include "platform/DateTime.h"

#include <gtest/gtest.h>

using namespace printing;

TEST(PrintRanges, StartAtTheCurrentMonthAndYear) {
    const double today = platform::datetime::encodeDate(2026, 12, 12);
    const ReportRanges r = StartRanges({12, 2026}, today);
    EXPECT_EQ(r.biotage.months, (MonthPair{{12, 2026}, {12, 2026}}));
    EXPECT_FALSE(r.biotage.singleDay);
    EXPECT_EQ(r.biotage.day, today);
    EXPECT_EQ(r.monate.years, (YearPair{2026, 2026}));
    EXPECT_EQ(r.tage.months, (MonthPair{{12, 2026}, {12, 2026}}));
    EXPECT_TRUE(r.tage.printCycles);
    EXPECT_EQ(r.persJahr.years, (YearPair{2026, 2026}));
    EXPECT_EQ(r.persJahr.cycleNumbers, (YearPair{1, 1}));
    EXPECT_FALSE(r.persJahr.cycles);
    EXPECT_TRUE(r.psychologie.graphic && r.psychologie.table && r.psychologie.texts);
    EXPECT_TRUE(r.tabelle.weekdays);
}

TEST(PrintRanges, YearPairsPushTheOtherEnd) {
    struct Case {
        YearPair in;
        Edited edited;
        YearPair out;
    };
    const Case cases[] = {
        {{2000, 2005}, Edited::From, {2000, 2005}}, // in order: unchanged
        {{2000, 2005}, Edited::To, {2000, 2005}},
        {{2007, 2005}, Edited::From, {2007, 2007}}, // "from" raised past "to" takes it along
        {{2007, 2005}, Edited::To, {2005, 2005}},   // "to" lowered below "from" takes it along
        {{2005, 2005}, Edited::To, {2005, 2005}},   // equal ends are in order
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderYears(c.in, c.edited), c.out)
            << c.in.from << "-" << c.in.to << (c.edited == Edited::From ? " from" : " to");
}

TEST(PrintRanges, MonthPairsStayAfterBirthAndInOrder) {
    const std::optional<MonthYear> birth = MonthYear{6, 1970};
    struct Case {
        MonthPair in;
        Edited edited;
        std::optional<MonthYear> birth;
        MonthPair out;
    };
    const Case cases[] = {
        // A month before the birth month in the birth year moves to the birth month.
        {{{3, 1970}, {12, 1970}}, Edited::From, birth, {{6, 1970}, {12, 1970}}},
        // The birth month itself and later months of the birth year stay.
        {{{6, 1970}, {7, 1970}}, Edited::From, birth, {{6, 1970}, {7, 1970}}},
        // Earlier years move to the birth month as well.
        {{{9, 1965}, {1, 1980}}, Edited::From, birth, {{6, 1970}, {1, 1980}}},
        // "to" moved before the birth month: both ends end at the birth month.
        {{{6, 1970}, {2, 1970}}, Edited::To, birth, {{6, 1970}, {6, 1970}}},
        // Year first, then month: 11/1999 lies before 2/2000.
        {{{11, 1999}, {2, 2000}}, Edited::From, birth, {{11, 1999}, {2, 2000}}},
        // "from" raised past "to" takes "to" along; "to" lowered takes "from" along.
        {{{4, 2001}, {2, 2000}}, Edited::From, birth, {{4, 2001}, {4, 2001}}},
        {{{4, 2001}, {2, 2000}}, Edited::To, birth, {{2, 2000}, {2, 2000}}},
        {{{8, 2000}, {3, 2000}}, Edited::To, birth, {{3, 2000}, {3, 2000}}},
        // Without a current person there is no lower bound.
        {{{1, 1900}, {2, 1900}}, Edited::From, std::nullopt, {{1, 1900}, {2, 1900}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderMonths(c.in, c.edited, c.birth), c.out)
            << c.in.from.month << "/" << c.in.from.year << " - " << c.in.to.month << "/"
            << c.in.to.year;
}

TEST(PrintRanges, PsychoPreviewFileNamesTheChosenParts) {
    EXPECT_EQ(PsychoPreviewFile({true, true, true}), "dat/psycho/pre111.bmp");
    EXPECT_EQ(PsychoPreviewFile({false, false, false}), "dat/psycho/pre000.bmp");
    EXPECT_EQ(PsychoPreviewFile({true, false, false}), "dat/psycho/pre100.bmp");
    EXPECT_EQ(PsychoPreviewFile({false, true, false}), "dat/psycho/pre010.bmp");
    EXPECT_EQ(PsychoPreviewFile({false, false, true}), "dat/psycho/pre001.bmp");
}

TEST(PrintRanges, MarginsConvertBetweenStoredAndShownUnits) {
    struct Case {
        int stored, shown, storedAgain;
    };
    const Case cases[] = {
        {100, 8, 96},   // the default left margin changes on the first OK
        {96, 8, 96},    // a converted value stays as it is
        {250, 21, 251}, // the default bottom margin
        {6, 1, 12},     // rounded to the nearest, not truncated
        {5, 0, 0},      {0, 0, 0}, {-100, -8, -96}, {3000, 251, 3000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarginShown(c.stored), c.shown) << c.stored;
        EXPECT_EQ(MarginStored(c.shown), c.storedAgain) << c.shown;
    }
}

TEST(PrintRanges, WholeNumbersAreRecognised) {
    EXPECT_EQ(ParseWholeNumber("8"), 8);
    EXPECT_EQ(ParseWholeNumber(" 120 "), 120);
    EXPECT_EQ(ParseWholeNumber("-3"), -3);
    EXPECT_EQ(ParseWholeNumber("+4"), 4);
    EXPECT_EQ(ParseWholeNumber("007"), 7);
    for (const char* bad :
         {"", "  ", "8a", "8.5", "8,5", "a8", "+", "-", "+-3", "--3", "1 2", "99999999999"})
        EXPECT_FALSE(ParseWholeNumber(bad).has_value()) << '"' << bad << '"';
}

TEST(PrintRanges, PrintModesOfferTheirPages) {
    struct Case {
        PrintPage mode;
        std::vector<int> allowed;
    };
    const Case cases[] = {
        {AllgemeinPage, {0, 1, 2}},  {BiotagePage, {0, 1, 2, 3, 9}},  {MonatePage, {0, 1, 2, 4}},
        {TagePage, {0, 1, 2, 5, 9}}, {PsychologiePage, {0, 1, 2, 7}}, {JahrPage, {0, 1, 2, 8}},
        {TabellePage, {0, 1, 2, 9}},
    };
    for (const Case& c : cases) {
        PrintPages pages;
        pages.AllowPage(PartneranalysePage); // a former mode's extra pages do not survive
        pages.SetPrintMode(c.mode);
        std::vector<int> allowed;
        for (int n = -1; n <= PrintPageCount; ++n)
            if (pages.Allowed(n))
                allowed.push_back(n);
        EXPECT_EQ(allowed, c.allowed) << "mode " << c.mode;
        EXPECT_EQ(pages.OpenPage(), c.mode);
    }
}

TEST(PrintRanges, AllowPageAddsPages) {
    PrintPages pages; // the general mode until a window chooses another
    EXPECT_EQ(pages.OpenPage(), 1);
    EXPECT_FALSE(pages.Allowed(3));
    // The printer set-up command offers every page.
    pages.SetPrintMode(AllgemeinPage);
    pages.AllowPage(TagePage);
    EXPECT_TRUE(pages.Allowed(TagePage));
    EXPECT_FALSE(pages.Allowed(JahrPage));
    pages.AllowAllPages();
    for (int n = 0; n < PrintPageCount; ++n)
        EXPECT_TRUE(pages.Allowed(n)) << n;
    EXPECT_FALSE(pages.Allowed(PrintPageCount));
    EXPECT_EQ(pages.OpenPage(), AllgemeinPage);
}

TEST(PrintRanges, TabHintAppearsNearItsTab) {
    // First row: 100 pixels per tab, centred 100 pixels right of the dialog's left edge.
    EXPECT_EQ(TabHintPosition(0, 200, 300), (ScreenPoint{200 - 60 + 100, 360}));
    EXPECT_EQ(TabHintPosition(4, 200, 300), (ScreenPoint{200 + 400 - 60 + 100, 360}));
    // Second row: 20 pixels higher, columns start again.
    EXPECT_EQ(TabHintPosition(7, 200, 300), (ScreenPoint{200 + 200 - 60 + 100, 340}));
    EXPECT_EQ(TabHintPosition(9, 0, 0, 100), (ScreenPoint{400 - 50 + 100, 40}));
}
