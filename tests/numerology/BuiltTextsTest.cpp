// The texts the calculator registers can be read from the dat/ folder the build made:
// paths, text forms and the enciphering agree.

#include "Fakes.h"
#include "core/AppState.h"
#include "numerology/MainAnalysisReport.h"
#include "numerology/TNumerologie.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

using namespace numerology;

TEST(BuiltTexts, EveryMainAnalysisTextOfSeveralPersonsIsReadWithoutError) {
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState app{services};
    const persons::TPerson persons[] = {
        {"Anna", "Müller", platform::datetime::encodeDate(1965, 11, 29), "", persons::SexFemale},
        {"Karl", "Rot", platform::datetime::encodeDate(1980, 1, 10), "", persons::SexMale},
        {"123", "-", platform::datetime::encodeDate(1850, 3, 15), "", persons::SexMale},
        {"IIIIIIIIO", "RN", platform::datetime::encodeDate(1999, 12, 31), "", persons::SexMale},
    };
    for (bool formal : {true, false})
        for (int method : {0, 1})
            for (const persons::TPerson& person : persons) {
                SCOPED_TRACE(person.FullName() + (formal ? " sie " : " du ") +
                             std::to_string(method));
                app.settings.einstellungen.textform = formal;
                app.settings.general.lebenszahl = static_cast<core::NumerologyMethod>(method);
                TNumerologie num(app.settings, app.services);
                num.SetPerson(person);
                RegisterMainAnalysisTexts(num);
                for (int key = keys::LebenszahlLegend; key <= keys::Gesundheitszahl; ++key) {
                    if (!num.Texts().FileName(key))
                        continue;
                    const texts::TextModule* module = num.Texts().Get(key);
                    ASSERT_NE(module, nullptr);
                    EXPECT_FALSE(module->Body.empty()) << *num.Texts().FileName(key);
                }
                EXPECT_TRUE(services.dialogs.shown.empty())
                    << ::testing::PrintToString(services.dialogs.texts());
            }
}
