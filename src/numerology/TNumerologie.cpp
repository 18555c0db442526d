#include "TNumerologie.h"

#include "core/Settings.h"
#include "platform/Services.h"

namespace numerology {

TNumerologie::TNumerologie(const core::Settings& settings, platform::Services& services)
    : settings_(settings), services_(services),
      texts_(services.files, services.dialogs, settings.general.textschluessel) {}

Method TNumerologie::method() const {
    return CalculationMethod(settings_.general);
}

TextPlace TNumerologie::place() const {
    return TextPlace(services_.files.programDir(), core::TextFormTag(settings_));
}

std::string TNumerologie::fullName() const {
    return person_ ? person_->FullName() : std::string();
}

void TNumerologie::clearCache() {
    personalYear_ = {};
    personalMonth_ = {};
    cache_ = {};
    lettersValid_ = false;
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
    cache_.lebenszahl = DateNumber(person_->BirthDateTime(), method());
    RegisterLebenszahlTexts(texts_, place(), cache_.lebenszahl);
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
    cache_.seelenzahl = VowelNumber(fullName(), method());
    RegisterSeelenzahlTexts(texts_, place(), cache_.seelenzahl);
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
    cache_.persoenlichkeitszahl = ConsonantNumber(fullName(), method());
    RegisterPersoenlichkeitszahlTexts(texts_, place(), cache_.persoenlichkeitszahl);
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
    cache_.schicksalszahl = NameNumber(fullName(), method());
    RegisterSchicksalszahlTexts(texts_, place(), cache_.schicksalszahl);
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
    cache_.machtzahl = PowerNumber(fullName(), person_->BirthDateTime(), method());
    RegisterMachtzahlTexts(texts_, place(), cache_.machtzahl);
    return cache_.machtzahl;
}

unsigned TNumerologie::Berufszahl() {
    Lebenszahl();
    return cache_.lebenszahl.reduced;
}

unsigned TNumerologie::FarbMusikzahl() {
    if (!person_)
        return 0;
    cache_.farbMusikzahl = ColourMusicNumber(person_->BirthDateTime());
    RegisterFarbMusikzahlTexts(texts_, place(), cache_.farbMusikzahl);
    return cache_.farbMusikzahl;
}

unsigned TNumerologie::Gesundheitszahl() {
    if (!person_)
        return 0;
    cache_.gesundheitszahl =
        HealthNumber(person_->BirthDateTime(), HealthCalculation(settings_.general));
    RegisterGesundheitszahlTexts(texts_, place(), cache_.gesundheitszahl);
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
    return CrossSum(CrossSum(static_cast<unsigned>(day) + DayBase()));
}

NumberPair TNumerologie::PersonalYear(int day, int month, int year) {
    personalYear_ = DateNumber(day, month, year, method());
    RegisterPersonalYearTexts(texts_, place(), personalYear_);
    return personalYear_;
}

NumberPair TNumerologie::PersonalMonth(int birthMonth, int month) {
    unsigned compound = personalYear_.compound + static_cast<unsigned>(month);
    if (month >= birthMonth)
        compound += 1; // from the birth month on, the next personal year counts
    compound = ClampCompound(compound);
    personalMonth_ = {compound, CrossSum(compound)};
    RegisterPersonalMonthTexts(texts_, place(), personalMonth_);
    return personalMonth_;
}

std::string TNumerologie::PersonalYearText() const {
    return PairText({personalYear_.compound, Reduce(personalYear_.reduced)});
}

std::string TNumerologie::PersonalMonthText() const {
    return PairText({personalMonth_.compound, Reduce(personalMonth_.reduced)});
}

YearRange TNumerologie::CycleYears(int cycle) const {
    if (cycle <= 0 || !person_)
        return {};
    const int birthYear = person_->Year();
    return {CycleFirstYear(birthYear, cycle), CycleLastYear(birthYear, cycle)};
}

PartnerDigits TNumerologie::PartnerPair() {
    if (cache_.lebenszahl.compound == 0)
        Lebenszahl();
    if (partner_ && cache_.partnerNumber == 0)
        cache_.partnerNumber = CrossSum(DateNumber(partner_->BirthDateTime(), method()).reduced);
    const PartnerDigits digits{CrossSum(cache_.lebenszahl.reduced), cache_.partnerNumber};
    if (partner_)
        RegisterPartnerTexts(texts_, place(), digits.person, digits.partner);
    return digits;
}

void TNumerologie::computeLetters() {
    lettersValid_ = true;
    firstVowel_.clear();
    letterCounts_.fill(0);
    if (!person_)
        return;
    for (char c : ValuedLetters(person_->FirstName() + person_->LastName())) {
        ++letterCounts_[static_cast<std::size_t>(c - 'A')];
        // Y opens the name as a vowel under both calculation methods.
        if (firstVowel_.empty() && (IsVowel(c, Method::Amerikanisch)))
            firstVowel_ = std::string(1, c);
    }
    RegisterLetterTexts(texts_, place(), letterCounts_, firstVowel_.empty() ? 0 : firstVowel_[0]);
}

const LetterCounts& TNumerologie::LetterFrequencies() {
    if (!lettersValid_)
        computeLetters();
    return letterCounts_;
}

unsigned TNumerologie::LetterCount(char capital) {
    if (capital < 'A' || capital > 'Z')
        return 0;
    return LetterFrequencies()[static_cast<std::size_t>(capital - 'A')];
}

std::string TNumerologie::FirstVowel() {
    LetterFrequencies();
    return firstVowel_;
}

std::vector<KeyRange> TNumerologie::ReportRanges() const {
    return MainReportRanges(sections_, settings_.numerologie);
}

int TNumerologie::RegisterCollectedValueTexts(bool monthPrintout) {
    return numerology::RegisterCollectedValueTexts(
        texts_, place(), uniqueValues_, settings_.einstellungen.einleitung, monthPrintout);
}

} // namespace numerology
