/*
 * Implements the evaluation model. It reads factor and category definitions from a definition
 * file, writes and reads their state records, picks and composes the evaluation texts for a score,
 * and does the tick and counter arithmetic that the graphics use. A text goes from a range list
 * through ComposeModules, which registers each file under keys 0, 1, … and composes them in that
 * order, and then through JoinShownTogether, which merges neighbouring texts. Each SaveState
 * writes its fields in the same order as its LoadState reads them. Nested records (ranges, labels,
 * scale) sit inside the owning record, so a writer and its reader must change together.
 */
#include "Evaluation.h"

#include "TestFiles.h"
#include "texts/Compose.h"
#include "texts/TNumTexts.h"

#include <cstdlib>

namespace psychology {

namespace {

// Builds a numbered definition key: "von" and 3 give "von3".
std::string Numbered(std::string_view key, int n) {
    return std::string(key) + std::to_string(n);
}

constexpr std::string_view ParagraphBreak = "\r\n\r\n";

// Where the closing paragraph of a composed text starts, after its paragraph break; npos
// for a text of one paragraph, which has no closing paragraph of its own to give up.
std::size_t ClosingStart(std::string_view text) {
    // Trailing line breaks are skipped first, so a text that ends in "\r\n" still finds the break
    // before its last paragraph. A text made only of line breaks has no closing.
    const std::size_t end = text.find_last_not_of("\r\n");
    if (end == std::string_view::npos)
        return std::string_view::npos;
    // The backward search starts at the last real character, so the break it finds is the one that
    // opens the final paragraph.
    const std::size_t brk = text.rfind(ParagraphBreak, end);
    return brk == std::string_view::npos ? brk : brk + ParagraphBreak.size();
}

std::string_view Closing(std::string_view text) {
    const std::size_t start = ClosingStart(text);
    if (start == std::string_view::npos)
        return {};
    // The length stops at the last character that is not a line break. Two closings therefore
    // compare equal however many line breaks each text ends with.
    return text.substr(start, text.find_last_not_of("\r\n") + 1 - start);
}

} // namespace

void ComposedText::Append(const ComposedText& other) {
    Text += other.Text;
    Files.insert(Files.end(), other.Files.begin(), other.Files.end());
}

ComposedText ComposeModules(const TestContext& context, const std::string& folder,
                            const std::vector<std::string>& fileNames) {
    ComposedText result;
    // With no files the result is an empty text and an empty file list, and no module list is
    // built.
    if (fileNames.empty())
        return result;
    texts::TNumTexts modules(context.files, context.dialogs, context.cipherKey);
    // Keys follow the order of fileNames, and ComposeRange composes keys 0 up to key, so the text
    // keeps the given order.
    int key = 0;
    for (const std::string& name : fileNames)
        modules.Add(texts::FormPath(folder, context.textFormTag, name), key++);
    texts::ComposeRange(modules, result.Text, 0, key, context.headingStyle);
    // Files lists every requested name, also those whose text could not be read.
    result.Files = fileNames;
    return result;
}

ComposedText JoinShownTogether(std::vector<ComposedText> parts) {
    ComposedText joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string& text = parts[i].Text;
        // The last part has no right-hand neighbour, so it always keeps its closing.
        if (i + 1 < parts.size()) {
            const std::string_view closing = Closing(text);
            // A one-paragraph text has an empty closing, which never matches, so such texts are
            // joined unchanged.
            if (!closing.empty() && closing == Closing(parts[i + 1].Text)) {
                // The paragraph break before the closing stays as the text's end.
                const std::size_t start = ClosingStart(text);
                // Erasing from the break cuts the break, the closing and any trailing line breaks,
                // and three line breaks take their place. For example, "A\r\n\r\nHilfe\r\n"
                // becomes "A\r\n\r\n\r\n".
                text.erase(start - ParagraphBreak.size());
                text += "\r\n\r\n\r\n";
            }
        }
        joined.Append(parts[i]);
    }
    return joined;
}

ComposedText TBerechnungListe::ComposeText(TBewertung score, const TestContext& context) const {
    std::vector<ComposedText> matching;
    // Each matching range is composed on its own so that JoinShownTogether can compare the
    // closings. Overlapping ranges give several texts for one score.
    for (const TBerechnung& range : Items)
        if (range.Contains(score))
            matching.push_back(ComposeModules(context, Folder, {range.FileName}));
    return JoinShownTogether(std::move(matching));
}

void TBerechnungListe::SaveState(StateWriter& w) const {
    // The count goes out as 16 bits. LoadState compares it with the list already loaded from the
    // definition file.
    w.Int16(static_cast<std::int16_t>(Items.size()));
    for (const TBerechnung& range : Items) {
        w.Int16(range.Von.Value);
        w.Int16(range.Bis.Value);
        w.ShortString(range.FileName);
    }
    w.ShortString(Folder);
}

void TBerechnungListe::LoadState(StateReader& r) {
    const int count = r.Int16();
    // Items is replaced only after every entry has passed the file-name check, so a StateMismatch
    // leaves the list as it was.
    if (count != static_cast<int>(Items.size()))
        throw StateMismatch("Die Zahl der Auswertungsbereiche weicht ab.");
    std::vector<TBerechnung> read(Items.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i].Von.Value = r.Int16();
        read[i].Bis.Value = r.Int16();
        read[i].FileName = r.ShortString();
        if (read[i].FileName != Items[i].FileName)
            throw StateMismatch("Die Auswertungsdatei " + read[i].FileName +
                                " gehört nicht zu diesem Test.");
    }
    r.ShortString(); // the folder of the saving installation; ours is used
    Items = std::move(read);
}

void TAuswertungDrucker::LoadFromIni(const DefinitionFile& ini, std::string_view section) {
    Links = ini.String(section, "links");
    Rechts = ini.String(section, "rechts");
    Faktor = ini.String(section, "faktor");
}

void TAuswertungDrucker::SaveState(StateWriter& w) const {
    w.ShortString(Links);
    w.ShortString(Rechts);
    w.ShortString(Faktor);
}

void TAuswertungDrucker::LoadState(StateReader& r) {
    Links = r.ShortString();
    Rechts = r.ShortString();
    Faktor = r.ShortString();
}

// The section argument is not used. The factor label comes from the key "name", not "faktor".
void TAuswertungKategorieDrucker::LoadFromIni(const DefinitionFile& ini, std::string_view) {
    Links = ini.String("Output", "links");
    Rechts = ini.String("Output", "rechts");
    Faktor = ini.String("Output", "name");
}

std::optional<int> TSkala::MarkedTick(int score) const {
    if (Ticks <= 0)
        return std::nullopt;
    // Integer division: Min 10, Max 210 and 5 ticks give step 50 and ticks 10, 60, 110, 160, 210.
    // With one tick the step is 0, and only a score equal to Min is ringed.
    const int step = Ticks > 1 ? (Max - Min) / (Ticks - 1) : 0;
    // Ticks are tried from the lowest up, so a score halfway between two ticks rings the lower
    // one. With step 50, score 85 is 25 from both 60 and 110, and 60 wins.
    for (int i = 1; i <= Ticks; ++i) {
        const int v = (i - 1) * step + Min;
        // |v − score| ≤ step / 2 with a real division, in whole numbers
        if (2 * std::abs(v - score) <= std::abs(step))
            return v;
    }
    return std::nullopt;
}

void TSkala::SaveState(StateWriter& w) const {
    w.Int16(Min);
    w.Int16(Max);
    w.Int16(Ticks);
}

void TSkala::LoadState(StateReader& r) {
    Min = r.Int16();
    Max = r.Int16();
    Ticks = r.Int16();
}

void TSkalaABC::SaveState(StateWriter& w) const {
    // Each flag takes one byte, 1 or 0. Loading treats any nonzero byte as set.
    w.Byte(MarkA ? 1 : 0);
    w.Byte(MarkB ? 1 : 0);
    w.Byte(MarkC ? 1 : 0);
}

void TSkalaABC::LoadState(StateReader& r) {
    MarkA = r.Byte() != 0;
    MarkB = r.Byte() != 0;
    MarkC = r.Byte() != 0;
}

void TKategorien::Add(int value, int k) {
    if (k < 1 || k > 4)
        return;
    // The counter goes through TBewertung so that the addition wraps at 16 bits.
    TBewertung counter{Counter[k - 1]};
    // Only the low byte is added: 300 adds 44 and −1 adds 255.
    counter.Add(static_cast<std::int16_t>(value & 0xFF));
    Counter[k - 1] = counter.Value;
}

int TKategorien::Dominant() const {
    int best = 1;
    // The strict comparison keeps the lowest k on a tie. Counters are compared signed here, unlike
    // the unsigned range check.
    for (int k = 2; k <= 4; ++k)
        if (Counter[k - 1] > Counter[best - 1])
            best = k;
    return best;
}

void TKategorien::SaveState(StateWriter& w) const {
    for (std::int16_t c : Counter)
        w.Int16(c);
}

void TKategorien::LoadState(StateReader& r) {
    for (std::int16_t& c : Counter)
        c = r.Int16();
}

void TFaktorBerechnung::LoadFromIni(const DefinitionFile& ini, std::string_view section) {
    Name = ini.String(section, "kategorie");
    Gesamt = ini.Flag(section, "gesamt", true);
    Total = ini.Flag(section, "total", false);
    // Ranges are read as filename1/von1/bis1, filename2/… until a filename equals EndMarker. The
    // loop ends only at that marker.
    for (int m = 1;; ++m) {
        const std::string file = ini.String(section, Numbered("filename", m));
        if (file == EndMarker)
            break;
        TBerechnung range;
        range.FileName = file;
        range.Von.Value = ini.Int16(section, Numbered("von", m));
        range.Bis.Value = ini.Int16(section, Numbered("bis", m));
        Ranges.Items.push_back(range);
    }
    Questions = ini.QuestionNumbers(section);
    Drucker.LoadFromIni(ini, section);
    // skala_step holds the number of ticks, not the distance between them.
    Skala.Min = ini.Int16(section, "skala_min");
    Skala.Max = ini.Int16(section, "skala_max");
    Skala.Ticks = ini.Int16(section, "skala_step");
}

void TFaktorBerechnung::SaveState(StateWriter& w) const {
    w.ShortString(Name);
    Ranges.SaveState(w);
    w.Set(Questions);
    Drucker.SaveState(w);
    Skala.SaveState(w);
    w.Byte(Gesamt ? 1 : 0);
    w.Byte(Total ? 1 : 0);
}

void TFaktorBerechnung::LoadState(StateReader& r) {
    Name = r.ShortString();
    Ranges.LoadState(r);
    Questions = r.Set();
    Drucker.LoadState(r);
    Skala.LoadState(r);
    Gesamt = r.Byte() != 0;
    Total = r.Byte() != 0;
}

void TKategorieBerechnung::LoadFromIni(const DefinitionFile& ini, std::string_view section) {
    Name = ini.String(section, "name");
    FileName = ini.String(section, "filename");
    Questions = ini.QuestionNumbers(section);
    Drucker.LoadFromIni(ini, section);
    // The cast keeps only the low byte of the stored value.
    KFeld1 = static_cast<std::uint8_t>(ini.Int16(section, "kfeld1"));
    KFeld2 = static_cast<std::uint8_t>(ini.Int16(section, "kfeld2"));
}

void TKategorieBerechnung::SaveState(StateWriter& w) const {
    w.ShortString(Name);
    w.ShortString(Folder);
    w.ShortString(FileName);
    w.Set(Questions);
    Drucker.SaveState(w);
    SkalaABC.SaveState(w);
    w.Byte(KFeld1);
    w.Byte(KFeld2);
}

void TKategorieBerechnung::LoadState(StateReader& r) {
    Name = r.ShortString();
    r.ShortString(); // the folder of the saving installation; ours is used
    const std::string fileName = r.ShortString();
    if (fileName != FileName)
        throw StateMismatch("Die Auswertungsdatei " + fileName + " gehört nicht zu diesem Test.");
    Questions = r.Set();
    Drucker.LoadState(r);
    SkalaABC.LoadState(r);
    KFeld1 = r.Byte();
    KFeld2 = r.Byte();
}

std::string TAuswertungen::JoinTexts() const {
    std::string joined;
    for (const auto& item : Items)
        joined += item->Text.Text;
    return joined;
}

} // namespace psychology
