/*
 * Holds the persons of one database file in memory. storage_ owns them; order_ holds pointers to
 * them in the order shown, sorted, searched and saved; freeSlots_ holds slots of deleted persons
 * for reuse. Load and Save go through DecodeDatabaseFile and EncodeDatabaseFile while a write lock
 * on fileName_ keeps other programs from saving. locked_ and readOnly_ make every change throw.
 * Search keeps its pattern and last hit for SearchNext, and Import feeds ImportReader records
 * through MakeShortSign and AddPerson.
 */
#include "TDatenbank.h"

#include "DatabaseErrors.h"
#include "DatabaseFile.h"
#include "PersonImport.h"
#include "platform/Cp1252.h"

namespace persons {
namespace {

const char* const kNotChangeable = "Datenbank ist nicht veränderbar!";
const char* const kSignTaken = "Kurzzeichen bereits in Datenbank vorhanden!";

// Three-way comparison: -1, 0 or 1.
int compareNumbers(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The names of an imported person for messages, control characters shown as blanks.
std::string ShownName(std::string name) {
    // Bytes below 0x20 and DEL become blanks; bytes from 0x80 up stay, since the cast makes them
    // unsigned.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return name;
}

// What an import that stopped at `line` ("Zeile 7") has kept.
std::string KeptText(int imported, const std::string& line) {
    if (imported == 0)
        return "Es wurde keine Person übernommen.";
    // With 3 persons kept and line "Zeile 7": "Die 3 Personen aus den Zeilen davor wurden
    // übernommen, die Zeilen ab Zeile 7 nicht."
    return (imported == 1
                ? std::string("Die Person aus den Zeilen davor wurde")
                : "Die " + std::to_string(imported) + " Personen aus den Zeilen davor wurden") +
           " übernommen, die Zeilen ab " + line + " nicht.";
}

} // namespace

// Returns below zero, zero or above zero like a three-way compare. Each key falls back to the
// other names and then the birth date-time, so only persons equal in all three compare equal;
// ShortSign compares the sign alone.
int ComparePersons(const TPerson& a, const TPerson& b, SortKey key) {
    int c = 0;
    switch (key) {
    case SortKey::LastName:
        if ((c = platform::cp1252::compare(a.LastName(), b.LastName())) != 0)
            return c;
        if ((c = platform::cp1252::compare(a.FirstName(), b.FirstName())) != 0)
            return c;
        return compareNumbers(a.BirthDateTime(), b.BirthDateTime());
    case SortKey::FirstName:
        if ((c = platform::cp1252::compare(a.FirstName(), b.FirstName())) != 0)
            return c;
        if ((c = platform::cp1252::compare(a.LastName(), b.LastName())) != 0)
            return c;
        return compareNumbers(a.BirthDateTime(), b.BirthDateTime());
    case SortKey::BirthDate:
        if ((c = compareNumbers(a.BirthDateTime(), b.BirthDateTime())) != 0)
            return c;
        if ((c = platform::cp1252::compare(a.LastName(), b.LastName())) != 0)
            return c;
        return platform::cp1252::compare(a.FirstName(), b.FirstName());
    case SortKey::ShortSign:
        return platform::cp1252::compare(a.ShortSign(), b.ShortSign());
    }
    return 0;
}

namespace {

// Quicksort with the middle element as pivot, scanning from both ends and swapping
// whenever the scans have not crossed (also an element with itself). Returns whether any
// swap was made. The smaller part is sorted by recursion and the larger one in the loop,
// which keeps the depth of recursion small without changing the result.
bool quickSort(std::vector<TPerson*>& list, int lo, int hi, SortKey key) {
    bool swapped = false;
    while (lo < hi) {
        int i = lo, j = hi;
        // The pivot is a pointer, so it names the same person even after swaps move it within the
        // range.
        const TPerson* pivot = list[static_cast<std::size_t>((lo + hi) / 2)];
        do {
            while (ComparePersons(*list[static_cast<std::size_t>(i)], *pivot, key) < 0)
                ++i;
            while (ComparePersons(*pivot, *list[static_cast<std::size_t>(j)], key) < 0)
                --j;
            // The pivot stops both scans, so the first pass over any range of two or more always
            // swaps at least once; a sort of two or more persons therefore always reports a swap.
            if (i <= j) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
                swapped = true;
                ++i;
                --j;
            }
        } while (i <= j);
        // The part with fewer elements goes into recursion, so the depth stays near log2 of the
        // count.
        if (j - lo < hi - i) {
            swapped |= quickSort(list, lo, j, key);
            lo = i;
        } else {
            swapped |= quickSort(list, i, hi, key);
            hi = j;
        }
    }
    return swapped;
}

// Keeps only ASCII letters and digits; umlauts, blanks and hyphens are dropped.
std::string lettersAndDigits(std::string_view s) {
    std::string out;
    for (char c : s)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out.push_back(c);
    return out;
}

} // namespace

TDatenbank::TDatenbank(platform::Services& services) : services_(services) {}

int TDatenbank::IndexOf(const TPerson* person) const {
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i] == person)
            return static_cast<int>(i);
    return -1;
}

// A freed slot is overwritten in place, otherwise a new one is added to storage_. Either way the
// person goes to the end of order_. Pointers in order_ and freeSlots_ must stay valid, so storage_
// must not move its elements when it grows.
TPerson& TDatenbank::store(const TPerson& person) {
    TPerson* slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        *slot = person;
    } else {
        slot = &storage_.emplace_back(person);
    }
    order_.push_back(slot);
    return *slot;
}

void TDatenbank::SetFileName(const std::string& path) {
    // Changing to another file drops the lock on the old one; setting the same name again keeps
    // it.
    if (path != fileName_)
        writeLock_.reset();
    fileName_ = path;
}

std::unique_ptr<platform::WriteLock> TDatenbank::takeWriteLock() const {
    try {
        // The lock is held for as long as the returned object lives.
        return services_.files.lockForWriting(fileName_);
    } catch (const platform::EFInUseError& e) {
        // The holder is added in parentheses only when the platform reports one.
        throw EDatabaseInUse("Die Datenbank " + fileName_ +
                             " ist bereits in einem anderen Programm zum Schreiben geöffnet" +
                             (e.holder().empty() ? std::string() : " (" + e.holder() + ")") + ".");
    }
}

void TDatenbank::refuseWhenReadOnly() const {
    if (readOnly_)
        throw EDatabaseInUse("Die Datenbank " + fileName_ +
                             " ist nur zum Lesen geöffnet, weil ein anderes Programm sie "
                             "bearbeitet.\rÄnderungen werden nicht gespeichert.");
}

// A missing file throws before any lock is taken. With write access, a lock this object already
// holds is moved into `lock` rather than taken again; read-only access leaves `lock` empty, so a
// lock held before is dropped at the end.
void TDatenbank::Load(Access access) {
    if (!services_.files.exists(fileName_))
        throw EFOpenError("Datenbank " + fileName_ + " nicht vorhanden!");
    // Locked before reading, so that no other program saves between reading and editing.
    // A database reloaded in this program keeps the lock it holds.
    std::unique_ptr<platform::WriteLock> lock;
    if (access == Access::Write)
        lock = writeLock_ ? std::move(writeLock_) : takeWriteLock();
    services_.files.removeStaleTemporaries(fileName_);
    platform::ProgressScope scope(services_.progress, "Lade Datenbank...");
    // Lets the progress text appear before the file is read.
    services_.progress.processEvents();

    DatabaseFileContents file =
        DecodeDatabaseFile(services_.files.readAll(fileName_), fileName_,
                           [this](double fraction) { services_.progress.setProgress(fraction); });
    // The pointers are taken from file.persons before the move into storage_, which relies on the
    // move keeping the elements where they are.
    std::vector<TPerson*> order;
    order.reserve(file.persons.size());
    for (TPerson& person : file.persons)
        order.push_back(&person);

    storage_ = std::move(file.persons);
    order_ = std::move(order);
    freeSlots_.clear();
    locked_ = file.locked;
    // The personalities database is never written, so it never blocks anyone.
    writeLock_ = locked_ ? nullptr : std::move(lock);
    readOnly_ = access == Access::ReadOnly;
    modified_ = false;
    // Old search hits are indices into the former order, so they are dropped.
    lastFound_ = -1;
}

void TDatenbank::LoadOrStartNew() {
    // The lock is taken even when the file does not exist yet, so a new database is reserved for
    // this program; Load then reuses it.
    if (!writeLock_)
        writeLock_ = takeWriteLock();
    if (services_.files.exists(fileName_)) {
        Load(Access::Write);
        return;
    }
    storage_.clear();
    order_.clear();
    freeSlots_.clear();
    locked_ = false;
    readOnly_ = false;
    modified_ = false;
    lastFound_ = -1;
}

// The checks run in this order: personalities database, read-only access, missing file name, lock,
// write-protected file. Nothing is written when any of them fails.
void TDatenbank::Save() {
    if (locked_)
        throw EDatenbankError("Datenbank ist nicht speicherbar!");
    refuseWhenReadOnly();
    if (fileName_.empty())
        throw EDatenbankError("Die Datenbank hat noch keinen Dateinamen.");
    if (!writeLock_)
        writeLock_ = takeWriteLock();
    // A file made read-only keeps its contents, although its folder would let the save
    // replace it.
    if (services_.files.writeProtected(fileName_))
        throw EDatenbankError("Die Datenbank " + fileName_ +
                              " ist schreibgeschützt und wird nicht überschrieben.\r"
                              "Es wurde nichts gespeichert.");
    platform::ProgressScope scope(services_.progress, "speichere Datenbank...", false);

    // The file is written in the order of order_, so the current sort order is saved.
    const std::string out = EncodeDatabaseFile(
        order_, locked_, [this](double fraction) { services_.progress.setProgress(fraction); });
    services_.files.writeAtomically(fileName_, out);
    // Cleared only after writeAtomically returned without throwing.
    modified_ = false;
}

TPerson& TDatenbank::AddPerson(const TPerson& person) {
    if (locked_)
        throw EDatenbankError(kNotChangeable);
    refuseWhenReadOnly();
    if (Count() >= MaxPersons)
        throw EDatenbankError("Die Datenbank hat die max. Grösse von " +
                              std::to_string(MaxPersons) + " erreicht!\r\n" +
                              "Es kann keine weitere Person eingefügt werden!");
    // The first existing person that matches decides the error: the same person gives
    // EPersonExists, the same short sign gives EShortSignTaken.
    for (const TPerson* q : order_) {
        if (q->SameAs(person))
            throw EPersonExists(
                "Person bereits in Datenbank vorhanden!\rWählen Sie ein anderes Kurzzeichen.");
        if (SameShortSign(q->ShortSign(), person.ShortSign()))
            throw EShortSignTaken(kSignTaken);
    }
    // The returned reference points into storage_; a later delete may reset that slot and reuse
    // it.
    TPerson& stored = store(person);
    modified_ = true;
    return stored;
}

void TDatenbank::ReplacePerson(int index, const TPerson& person) {
    if (locked_)
        throw EDatenbankError(kNotChangeable);
    refuseWhenReadOnly();
    // An index out of range changes nothing and raises no error, though the lock checks above
    // still throw.
    if (index < 0 || index >= Count())
        return;
    // Only the short signs of the other persons are checked. Another person with the same names
    // and birth date-time is not refused here.
    for (int i = 0; i < Count(); ++i)
        if (i != index &&
            SameShortSign(order_[static_cast<std::size_t>(i)]->ShortSign(), person.ShortSign()))
            throw EShortSignTaken(kSignTaken);
    *order_[static_cast<std::size_t>(index)] = person;
    modified_ = true;
}

void TDatenbank::DeletePerson(const TPerson& person) {
    if (locked_)
        throw EDatenbankError(kNotChangeable);
    refuseWhenReadOnly();
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        const TPerson& q = **it;
        // A person matches on last name, first name and exact birth date-time, not on short sign;
        // the first match in order_ is removed, and nothing happens when none matches.
        if (q.LastName() == person.LastName() && q.FirstName() == person.FirstName() &&
            q.BirthDateTime() == person.BirthDateTime()) {
            TPerson* slot = *it;
            order_.erase(it);
            *slot = TPerson();
            freeSlots_.push_back(slot);
            modified_ = true;
            return;
        }
    }
}

void TDatenbank::Sort(SortKey key) {
    platform::ProgressScope scope(services_.progress, "Sortiere...");
    if (order_.empty())
        return;
    // Because quickSort reports a swap for any two or more persons, such a sort always marks the
    // database modified.
    if (quickSort(order_, 0, Count() - 1, key))
        modified_ = true;
    // A database that cannot be saved is never marked modified by sorting.
    if (locked_ || readOnly_)
        modified_ = false;
}

TPerson* TDatenbank::FindByShortSign(std::string_view sign) {
    const std::vector<TPerson*> found = FindAllByShortSign(sign);
    // Null both when no person and when several persons have this short sign.
    return found.size() == 1 ? found.front() : nullptr;
}

std::vector<TPerson*> TDatenbank::FindAllByShortSign(std::string_view sign) {
    std::vector<TPerson*> found;
    // A sign longer than a short sign can be matches no person, so the scan is skipped.
    if (platform::cp1252::length(sign) > TPerson::ShortSignLength)
        return found;
    for (TPerson* p : order_)
        if (SameShortSign(p->ShortSign(), sign))
            found.push_back(p);
    return found;
}

std::vector<const TPerson*> TDatenbank::FindAllByShortSign(std::string_view sign) const {
    // The non-const overload only reads, so forwarding to it through const_cast changes nothing.
    const std::vector<TPerson*> found = const_cast<TDatenbank*>(this)->FindAllByShortSign(sign);
    return {found.begin(), found.end()};
}

std::string TDatenbank::MakeShortSign(std::string_view firstName, std::string_view lastName) {
    const std::string first = lettersAndDigits(firstName);
    const std::string last = lettersAndDigits(lastName);
    // A name too short for a position gives an X there.
    const auto at = [](const std::string& s, std::size_t i) {
        return i < s.size() ? platform::cp1252::asciiUpper(s[i]) : 'X';
    };
    auto& clock = services_.clock;
    const auto randomChar = [&](const std::string& s) {
        return at(s, static_cast<std::size_t>(clock.random(static_cast<int>(s.size()) - 1)));
    };
    const auto isFree = [&](const std::string& sign) { return FindAllByShortSign(sign).empty(); };

    // For "Anna Berg" the first try is "ABE" and the second "BEA".
    std::string candidate{at(first, 0), at(last, 0), at(last, 1)};
    if (isFree(candidate))
        return candidate;
    candidate = {at(last, 0), at(last, 1), at(first, 0)};
    if (isFree(candidate))
        return candidate;

    // For "Anna Berg" the limit is 4 × 4 × 4 = 64 tries per loop. An empty name after filtering
    // gives 0, so both random loops are skipped.
    const long long limit = static_cast<long long>(last.size()) *
                            static_cast<long long>(last.size()) *
                            static_cast<long long>(first.size());
    // The random source is reseeded before the random tries.
    clock.randomize();
    for (long long n = 0; n < limit; ++n) {
        candidate = {randomChar(first), randomChar(last), randomChar(last)};
        if (isFree(candidate))
            return candidate;
    }
    for (long long n = 0; n < limit; ++n) {
        const int number = 10 + clock.random(89);
        candidate = {randomChar(last), static_cast<char>('0' + number / 10),
                     static_cast<char>('0' + number % 10)};
        if (isFree(candidate))
            return candidate;
    }
    // When no free sign was found, the last candidate is returned although it is taken, and
    // AddPerson then refuses it with EShortSignTaken.
    return candidate;
}

bool TDatenbank::matches(const TPerson& p) const {
    const SearchPattern& s = searchPattern_;
    // Each given name matches as a prefix, ignoring ASCII case; an empty pattern field matches
    // everyone.
    if (!s.firstName.empty() &&
        !platform::cp1252::startsWithIgnoreAsciiCase(p.FirstName(), s.firstName))
        return false;
    if (!s.lastName.empty() &&
        !platform::cp1252::startsWithIgnoreAsciiCase(p.LastName(), s.lastName))
        return false;
    // Three blanks in the pattern count as no short sign, as an empty one does.
    if (!s.shortSign.empty() && s.shortSign != "   " &&
        !platform::cp1252::startsWithIgnoreAsciiCase(p.ShortSign(), s.shortSign))
        return false;
    // A pattern day equal to today's date counts as no date given, since the editor's cleared
    // fields show today's date; so a search cannot filter for persons born today.
    const int patternDay = platform::datetime::dayOf(s.birth);
    if (patternDay != platform::datetime::dayOf(services_.clock.now()) &&
        platform::datetime::dayOf(p.BirthDateTime()) != patternDay)
        return false;
    return true;
}

int TDatenbank::findMatch(int from) const {
    for (int i = from; i < Count(); ++i)
        if (matches(*order_[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

int TDatenbank::Search(const SearchPattern& pattern) {
    searchPattern_ = pattern;
    lastFound_ = findMatch(0);
    return lastFound_;
}

int TDatenbank::SearchNext() {
    // Once a search found nothing, SearchNext keeps returning -1 until Search is called again.
    if (lastFound_ < 0)
        return -1;
    lastFound_ = findMatch(lastFound_ + 1);
    return lastFound_;
}

int TDatenbank::Import(const std::string& path, const platform::datetime::Format& format) {
    // An empty path imports nothing and shows nothing.
    if (path.empty())
        return 0;
    if (!services_.files.exists(path))
        throw EFOpenError("Datei " + path + " nicht vorhanden!");
    int imported = 0;
    std::vector<std::string> skipped; // "Zeile n (name): why", one per line left out
    {
        platform::ProgressScope scope(services_.progress, "Importiere Daten...");
        services_.progress.processEvents();
        // The file is decoded from CP1252, because ImportReader expects UTF-8 text.
        ImportReader reader(platform::cp1252::decodeText(services_.files.readAll(path)), format,
                            services_.clock);
        ImportRecord record;
        while (reader.next(record)) {
            const std::string line = "Zeile " + std::to_string(record.line);
            const std::string name = ShownName(record.name);
            // A line faulty in ImportReader, or holding characters that the database cannot store,
            // is only listed and skipped; the lines after it are still read.
            std::string fault = record.fault;
            if (fault.empty())
                fault = NameFault(record.person.FirstName(), "Der Vorname");
            if (fault.empty())
                fault = NameFault(record.person.LastName(), "Der Nachname");
            if (!fault.empty()) {
                skipped.push_back(line + (name.empty() ? "" : " (" + name + ")") + ": " + fault);
                continue;
            }
            TPerson& person = record.person;
            person.SetShortSign(MakeShortSign(person.FirstName(), person.LastName()));
            // Any refusal by AddPerson stops the whole import. The skipped list is shown first,
            // then the error names the line, the reason and how many persons were kept. Persons
            // added before remain in the database, marked modified.
            try {
                AddPerson(person);
            } catch (const EDatenbankError& e) {
                // The editor's advice to choose another short sign does not fit here: the
                // import chose the short sign itself.
                reportSkipped(skipped);
                const std::string who =
                    name + ", geboren am " +
                    platform::datetime::formatDate(person.BirthDateTime(), format.dateSeparator);
                std::string reason;
                if (dynamic_cast<const EPersonExists*>(&e))
                    reason = who + ", ist bereits in der Datenbank vorhanden.";
                else if (dynamic_cast<const EShortSignTaken*>(&e))
                    reason = "Für " + who + ", ist kein freies Kurzzeichen mehr zu finden.";
                else
                    reason = name + ": " + e.what();
                throw EDatenbankError(line + ": " + reason + "\rDer Import wurde dort beendet. " +
                                      KeptText(imported, line));
            }
            ++imported;
            // The total is unknown in advance, so progress runs from 0.01 to 1.0 and starts over
            // every 100 persons.
            services_.progress.setProgress(((imported % 100) + 1) / 100.0);
        }
    }
    // The braces above end the progress scope before the boxes are shown.
    reportSkipped(skipped);
    std::string done = "Es wurden " + std::to_string(imported) + " Daten erfolgreich importiert";
    if (!skipped.empty())
        done += ", " + std::to_string(skipped.size()) +
                (skipped.size() == 1 ? " Zeile" : " Zeilen") + " übersprungen";
    services_.dialogs.show(platform::Box::Information, done + ".");
    return imported;
}

void TDatenbank::reportSkipped(const std::vector<std::string>& skipped) {
    if (skipped.empty())
        return;
    // A long list is cut so that the box still fits on the screen.
    constexpr std::size_t Listed = 20;
    std::string text = std::to_string(skipped.size()) +
                       (skipped.size() == 1 ? " Zeile wurde" : " Zeilen wurden") +
                       " nicht importiert:";
    for (std::size_t i = 0; i < skipped.size() && i < Listed; ++i)
        text += "\r" + skipped[i];
    // With 25 skipped lines, 20 are listed, followed by "… und 5 weitere."
    if (skipped.size() > Listed)
        text += "\r… und " + std::to_string(skipped.size() - Listed) + " weitere.";
    services_.dialogs.show(platform::Box::Warning, text);
}

} // namespace persons
