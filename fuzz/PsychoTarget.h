#pragma once
// The common run of the fuzz targets of the question file and the definition file: the
// first input byte chooses a test of the catalogue, the rest replaces one of its files
// (`place` makes the file's bytes); the test is loaded from there, every question is
// answered and the test is evaluated, as the test window does.

#include "PsychoData.h"
#include "psychology/TQATest.h"
#include "psychology/TestClasses.h"

#include <cstdint>
#include <functional>

namespace kdfuzz {

inline void RunPsychoTarget(const std::uint8_t* data, std::size_t size,
                            const std::function<void(PsychoData&, const psychology::CatalogueTest&,
                                                     std::string_view)>& place) {
    static PsychoData psycho;
    if (size == 0)
        return;
    const auto& tests = PsychoData::Tests();
    const psychology::CatalogueTest& test = *tests[data[0] % tests.size()];
    const std::map<std::string, std::string> original = psycho.files.contents;
    place(psycho, test, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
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
    psycho.files.contents = original;
}

} // namespace kdfuzz
