#include "TNumerologie.h"

#include "core/Settings.h"
#include "platform/Services.h"

namespace numerology {

TNumerologie::TNumerologie(const core::Settings& settings, platform::Services& services)
    : settings_(settings), services_(services),
      texts_(services.files, services.dialogs, settings.general.textschluessel) {}

TextPlace TNumerologie::Place() const {
    return TextPlaceOf(settings_, services_.files);
}

void TNumerologie::clearCache() {
    personalYear_ = {};
    personalMonth_ = {};
    cache_ = {};
    lettersValid_ = false;
}

MainNumbers TNumerologie::Numbers() const {
    return person_ ? MainNumbersOf(*person_, settings_.general) : MainNumbers{};
}

void TNumerologie::SetPerson(const persons::TPerson& person) {
    person_ = person;
    clearCache();
}

void TNumerologie::SetPartner(const persons::TPerson& partner) {
    partner_ = partner;
    cache_.partnerNumber = 0;
}

void TNumerologie::ClearPartner() {
    partner_.reset();
    cache_.partnerNumber = 0;
}

unsigned TNumerologie::Lebenszahl() {
    if (!person_)
        return 0;
    cache_.lebenszahl = Numbers().lebenszahl;
    RegisterLebenszahlTexts(texts_, Place(), cache_.lebenszahl);
    return cache_.lebenszahl.compound;
}

unsigned TNumerologie::LebenszahlReduziert() {
    if (cache_.lebenszahl.reduced == 0)
        Lebenszahl();
    return cache_.lebenszahl.reduced;
}

unsigned TNumerologie::Seelenzahl() {
    if (!person_)
        return 0;
    cache_.seelenzahl = Numbers().seelenzahl;
    RegisterSeelenzahlTexts(texts_, Place(), cache_.seelenzahl);
    return cache_.seelenzahl.compound;
}

unsigned TNumerologie::SeelenzahlReduziert() {
    if (cache_.seelenzahl.reduced == 0)
        Seelenzahl();
    return cache_.seelenzahl.reduced;
}

unsigned TNumerologie::Persoenlichkeitszahl() {
    if (!person_)
        return 0;
    cache_.persoenlichkeitszahl = Numbers().persoenlichkeitszahl;
    RegisterPersoenlichkeitszahlTexts(texts_, Place(), cache_.persoenlichkeitszahl);
    return cache_.persoenlichkeitszahl.compound;
}

unsigned TNumerologie::PersoenlichkeitszahlReduziert() {
    if (cache_.persoenlichkeitszahl.reduced == 0)
        Persoenlichkeitszahl();
    return cache_.persoenlichkeitszahl.reduced;
}

unsigned TNumerologie::Schicksalszahl() {
    if (!person_)
        return 0;
    cache_.schicksalszahl = Numbers().schicksalszahl;
    RegisterSchicksalszahlTexts(texts_, Place(), cache_.schicksalszahl);
    return cache_.schicksalszahl.compound;
}

unsigned TNumerologie::SchicksalszahlReduziert() {
    if (cache_.schicksalszahl.reduced == 0)
        Schicksalszahl();
    return cache_.schicksalszahl.reduced;
}

unsigned TNumerologie::Machtzahl() {
    if (!person_)
        return 0;
    cache_.machtzahl = Numbers().machtzahl;
    RegisterMachtzahlTexts(texts_, Place(), cache_.machtzahl);
    return cache_.machtzahl;
}

unsigned TNumerologie::Berufszahl() {
    Lebenszahl();
    return cache_.lebenszahl.reduced;
}

unsigned TNumerologie::FarbMusikzahl() {
    if (!person_)
        return 0;
    cache_.farbMusikzahl = Numbers().farbMusikzahl;
    RegisterFarbMusikzahlTexts(texts_, Place(), cache_.farbMusikzahl);
    return cache_.farbMusikzahl;
}

unsigned TNumerologie::Gesundheitszahl() {
    if (!person_)
        return 0;
    cache_.gesundheitszahl = Numbers().gesundheitszahl;
    RegisterGesundheitszahlTexts(texts_, Place(), cache_.gesundheitszahl);
    return cache_.gesundheitszahl;
}

std::string TNumerologie::DisplayText(MainNumber kind) {
    switch (kind) {
    case MainNumber::Lebenszahl:
        Lebenszahl();
        return PairText(cache_.lebenszahl);
    case MainNumber::Seelenzahl:
        Seelenzahl();
        return PairText(cache_.seelenzahl);
    case MainNumber::Persoenlichkeitszahl:
        Persoenlichkeitszahl();
        return PairText(cache_.persoenlichkeitszahl);
    case MainNumber::Schicksalszahl:
        Schicksalszahl();
        return PairText(cache_.schicksalszahl);
    case MainNumber::Machtzahl:
        return std::to_string(Machtzahl());
    case MainNumber::Berufszahl:
        return std::to_string(Berufszahl());
    case MainNumber::FarbMusikzahl:
        return std::to_string(FarbMusikzahl());
    case MainNumber::Gesundheitszahl:
        break;
    }
    return std::to_string(Gesundheitszahl());
}

void TNumerologie::ComputeAll() {
    Lebenszahl();
    Seelenzahl();
    Persoenlichkeitszahl();
    Schicksalszahl();
    FarbMusikzahl();
    Machtzahl();
}

unsigned TNumerologie::DayBase() {
    const unsigned schicksal = Schicksalszahl();
    cache_.dayBase = schicksal + Lebenszahl();
    return cache_.dayBase;
}

unsigned TNumerologie::DayNumber(int day, int /*month*/, int /*year*/) {
    return DayNumberOf(DayBase(), day);
}

NumberPair TNumerologie::PersonalYear(int day, int month, int year) {
    personalYear_ = DateNumber(day, month, year, CalculationMethod(settings_.general));
    RegisterPersonalYearTexts(texts_, Place(), personalYear_);
    return personalYear_;
}

NumberPair TNumerologie::PersonalMonth(int birthMonth, int month) {
    personalMonth_ = PersonalMonthOf(personalYear_, birthMonth, month);
    RegisterPersonalMonthTexts(texts_, Place(), personalMonth_);
    return personalMonth_;
}

std::string TNumerologie::PersonalYearText() const {
    return PersonalValueText(personalYear_);
}

std::string TNumerologie::PersonalMonthText() const {
    return PersonalValueText(personalMonth_);
}

YearRange TNumerologie::CycleYears(int cycle) const {
    return person_ ? CycleYearsOf(*person_, cycle) : YearRange{};
}

PartnerDigits TNumerologie::PartnerPair() {
    if (cache_.lebenszahl.compound == 0)
        Lebenszahl();
    if (partner_ && cache_.partnerNumber == 0)
        cache_.partnerNumber = PartnerDigitOf(*partner_, settings_.general);
    const PartnerDigits digits{CrossSum(cache_.lebenszahl.reduced), cache_.partnerNumber};
    if (partner_)
        RegisterPartnerTexts(texts_, Place(), digits.person, digits.partner);
    return digits;
}

void TNumerologie::computeLetters() {
    lettersValid_ = true;
    letters_ = {};
    if (!person_)
        return;
    letters_ = NameLettersOf(*person_);
    RegisterLetterTexts(texts_, Place(), letters_);
}

const LetterCounts& TNumerologie::LetterFrequencies() {
    if (!lettersValid_)
        computeLetters();
    return letters_.counts;
}

unsigned TNumerologie::LetterCount(char capital) {
    if (capital < 'A' || capital > 'Z')
        return 0;
    return LetterFrequencies()[static_cast<std::size_t>(capital - 'A')];
}

std::string TNumerologie::FirstVowel() {
    LetterFrequencies();
    return letters_.firstVowel ? std::string(1, letters_.firstVowel) : std::string();
}

std::vector<KeyRange> TNumerologie::ReportRanges() const {
    return MainReportRanges(sections_, settings_.numerologie);
}

int TNumerologie::RegisterCollectedValueTexts(bool monthPrintout) {
    return numerology::RegisterCollectedValueTexts(
        texts_, Place(), uniqueValues_, settings_.einstellungen.einleitung, monthPrintout);
}

} // namespace numerology
