// Builds the locked personalities database from its list:
//   kdpersonen personen.csv personen.kdf
// Short signs are proposed as the program does it, with a fixed random sequence so that
// every build gives the same file.

#include "persons/DatabaseFile.h"
#include "persons/PersonalitiesList.h"
#include "persons/TDatenbank.h"
#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <iostream>

namespace {

// The same random numbers in every build.
class RepeatableClock : public platform::SystemClock {
public:
    double now() const override { return platform::datetime::encodeDate(2000, 1, 1); }
    void randomize() override { seed(98); }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: kdpersonen LISTE.csv DATENBANK.kdf\n";
        return 2;
    }
    try {
        platform::SilentDialogs dialogs;
        platform::SilentProgress progress;
        RepeatableClock clock;
        platform::LocalFiles files;
        platform::Services services{dialogs, progress, clock, files};
        persons::TDatenbank db(services);
        for (persons::TPerson& p :
             persons::ReadPersonalitiesList(platform::cp1252::decodeText(files.readAll(argv[1])))) {
            p.SetShortSign(db.MakeShortSign(p.FirstName(), p.LastName()));
            db.AddPerson(p);
        }
        db.Sort(persons::SortKey::LastName);
        files.writeAtomically(argv[2], persons::EncodeDatabaseFile(db.Persons(), true));
    } catch (const platform::Error& e) {
        std::cerr << argv[1] << ": " << platform::plainLineBreaks(e.what()) << '\n';
        return 2;
    }
    return 0;
}
