/*
 * Out-of-line parts of the fakes: confirmations answered from a script, random numbers scripted or
 * from a fixed sequence, and writes that can be made to fail.
 */
#include "Fakes.h"

namespace fakes {

void Dialogs::show(platform::Box kind, const std::string& text, const std::string& title) {
    shown.push_back({kind, text, title, {}});
}

int Dialogs::confirm(const std::string& text, const std::vector<std::string>& buttons,
                     const std::string& title) {
    shown.push_back({platform::Box::Information, text, title, buttons});
    // With no scripted answer, the last button wins: three buttons give index 2.
    if (answers.empty())
        return static_cast<int>(buttons.size()) - 1;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> Dialogs::texts() const {
    std::vector<std::string> t;
    for (const auto& s : shown)
        t.push_back(s.text);
    return t;
}

int Clock::random(int n) {
    if (n <= 0)
        return 0;
    if (!scriptedRandom.empty()) {
        int v = scriptedRandom.front();
        scriptedRandom.pop_front();
        // Scripted values are reduced modulo n, so 7 with n = 5 gives 2.
        return v % n;
    }
    // Unsigned arithmetic wraps, and counter starts at 0, so every fresh Clock yields the same
    // sequence.
    counter = counter * 1103515245u + 12345u;
    return static_cast<int>((counter >> 16) % static_cast<unsigned>(n));
}

void Files::writeAtomically(const std::string& path, std::string_view bytes) {
    // Fails before anything is written, so the file on disk stays as it was.
    if (failWrites)
        throw platform::EFWriteError("Datei " + path +
                                     " kann nicht gespeichert werden: Der Datenträger ist voll.");
    platform::LocalFiles::writeAtomically(path, bytes);
}

} // namespace fakes
