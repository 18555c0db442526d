#include "BioWindows.h"

#include "TF_Bio.h"
#include "TF_Biojahr.h"
#include "TF_BiotagPartner.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace biorhythm::ui {

QLabel* AddHeading(QWidget* window, const QString& text, int width) {
    auto* heading = new QLabel(text, window);
    heading->setObjectName("Label1");
    QFont big("Arial");
    big.setBold(true);
    big.setPixelSize(24);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(0, 4, width, 30);
    return heading;
}

void AddPrintAndCloseButtons(QWidget* window, core::ui::TF_Main* main, int top, int width) {
    auto* print = new QPushButton("Drucken", window);
    print->setObjectName("Drucken");
    print->setGeometry(width / 2 - 130, top, 120, 28);
    QObject::connect(print, &QPushButton::clicked, window, [main] {
        if (main)
            main->command("Drucken1")->trigger();
    });
    auto* close = new QPushButton("Schliessen", window);
    close->setObjectName("Schliessen");
    close->setGeometry(width / 2 + 10, top, 120, 28);
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
}

void OpenBio(core::ui::TF_Main& main, core::AppState& state, const persons::TPerson& person,
             double date) {
    main.AddChild(new TF_Bio(state, &main, person, date));
    main.RefreshCommands();
}

void ShowBioYear(core::ui::TF_Main& main, core::AppState& state, const persons::TPerson& person,
                 double date) {
    for (QMdiSubWindow* child : main.mdiArea()->subWindowList())
        if (auto* open = qobject_cast<TF_Biojahr*>(child->widget())) {
            open->SetDate(date);
            return;
        }
    auto* window = new TF_Biojahr(state, &main, person);
    main.AddChild(window);
    window->SetDate(date);
    main.RefreshCommands();
}

void RegisterBiorhythmWindows(core::ui::TF_Main& main, core::AppState& state) {
    // The toolbar button "Speed_Bio" runs "Zyklen1" and is enabled with it; registering it as
    // well would open every chart twice.
    main.RegisterAnalysis("Zyklen1", [&main, &state] {
        if (state.currentPerson)
            OpenBio(main, state, *state.currentPerson, state.services.clock.today());
    });
    main.RegisterAnalysis("Einzel1", [&main, &state] {
        if (!state.currentPerson)
            return;
        main.AddChild(new TF_Biojahr(state, &main, *state.currentPerson));
        main.RefreshCommands();
    });
    main.RegisterAnalysis("Partner2", [&main, &state] {
        if (!main.RequirePartner() || !state.currentPerson || !state.currentPartner)
            return;
        main.AddChild(new TF_BiotagPartner(state, &main));
        main.RefreshCommands();
    });
}

} // namespace biorhythm::ui
