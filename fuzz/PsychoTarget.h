#pragma once
// The common run of the fuzz targets of the question file and the definition file: the
// first input byte chooses a test of the catalogue, the rest replaces one of its files
// (`place` gives its path and bytes); the test is loaded from there, every question is
// answered and the test is evaluated, as the test window does.

#include "PsychoData.h"
#include "psychology/TQATest.h"
#include "psychology/TestClasses.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace kdfuzz {

using PlacedFile = std::pair<std::string, std::string>; // path and bytes

inline void
RunPsychoTarget(const std::uint8_t* data, std::size_t size,
                const std::function<PlacedFile(PsychoData&, const psychology::CatalogueTest&,
                                               std::string_view)>& place) {
    static PsychoData psycho;
    if (size == 0)
        return;
    const auto& tests = PsychoData::Tests();
    const psychology::CatalogueTest& test = *tests[data[0] % tests.size()];
    // Only the one file is swapped and put back afterwards: copying the whole folder for
    // every input costs more than reading the test.
    auto [path, bytes] =
        place(psycho, test, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const auto before = psycho.files.contents.find(path);
    std::optional<std::string> original;
    if (before != psycho.files.contents.end())
        original = std::move(before->second);
    psycho.files.contents[path] = std::move(bytes);
    std::unique_ptr<psychology::TQATest> qa = psychology::CreateTest(test.testClass);
    try {
        qa->Load(psycho.context, test.folder, test.base);
        for (int i = 0; i < qa->Count(); ++i) {
            psychology::TFrage& question = qa->Question(i);
            if (!question.Answers.empty())
                qa->SetAnswer(question, static_cast<std::size_t>(i) % question.Answers.size());
        }
        qa->Evaluate(psycho.context);
    } catch (const platform::Error&) {
    }
    if (original)
        psycho.files.contents[path] = std::move(*original);
    else
        psycho.files.contents.erase(path);
}

} // namespace kdfuzz
