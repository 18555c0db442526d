/*
 * Builds the pieces that analysis windows share: a large centred heading label and the
 * "Drucken"/"Schliessen" button pair, all created as children of the given window.
 * AddPrintAndClose routes "Drucken" to the host's PrintWindow and "Schliessen" to the window's own
 * close. AddPrintAndCloseButtons uses it without mnemonics and places the pair; TabBetween fixes
 * the tab order when a control is added between them.
 */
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

PrintCloseButtons AddPrintAndClose(TSuperForm& window, AnalysisHost& host,
                                   const PrintCloseStyle& style) {
    const QString mnemonic = style.mnemonics ? "&" : "";
    auto* print = new QPushButton(mnemonic + "Drucken", &window);
    print->setObjectName(style.printName);
    // The lambda holds references to both window and host; the window is the connection's context,
    // so the connection ends with the window, but the host must outlive it.
    QObject::connect(print, &QPushButton::clicked, &window,
                     [&window, &host] { host.PrintWindow(window); });
    auto* close = new QPushButton(mnemonic + "Schliessen", &window);
    close->setObjectName(style.closeName);
    close->setDefault(style.closeIsDefault);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    return {print, close};
}

void TabBetween(const PrintCloseButtons& buttons, QWidget* middle) {
    QWidget::setTabOrder(buttons.print, middle);
    QWidget::setTabOrder(middle, buttons.close);
}

void AddPrintAndCloseButtons(TSuperForm& window, AnalysisHost& host, int top, int width) {
    const PrintCloseButtons buttons = AddPrintAndClose(window, host, {.mnemonics = false});
    // Two 120-pixel buttons with a 20-pixel gap centred on width / 2: for width 400 "Drucken"
    // spans 70–190 and "Schliessen" 210–330.
    buttons.print->setGeometry(width / 2 - 130, top, 120, 28);
    buttons.close->setGeometry(width / 2 + 10, top, 120, 28);
}

} // namespace core::ui
