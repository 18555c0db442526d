#include "FormParts.h"

#include "AnalysisHost.h"
#include "TSuperForm.h"

#include <QLabel>
#include <QPushButton>

namespace core::ui {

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

void AddPrintAndCloseButtons(TSuperForm& window, AnalysisHost& host, int top, int width) {
    auto* print = new QPushButton("Drucken", &window);
    print->setObjectName("Drucken");
    print->setGeometry(width / 2 - 130, top, 120, 28);
    QObject::connect(print, &QPushButton::clicked, &window,
                     [&window, &host] { host.PrintWindow(window); });
    auto* close = new QPushButton("Schliessen", &window);
    close->setObjectName("Schliessen");
    close->setGeometry(width / 2 + 10, top, 120, 28);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
}

} // namespace core::ui
