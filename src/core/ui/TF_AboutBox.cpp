/*
 * Builds the about dialog in its constructor: a picture read from the program folder sits on the
 * left, beside a column of the product name, version, build and purpose. A single OK button below
 * accepts the dialog. The window stays above other windows and carries its help context number as
 * a property.
 */
#include "TF_AboutBox.h"

#include "core/Version.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

TF_AboutBox::TF_AboutBox(const std::string& programDir, QWidget* parent) : QDialog(parent) {
    setObjectName("TF_AboutBox");
    setWindowTitle("About");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setProperty("helpContext", 222);
    auto* picture = new QLabel(this);
    picture->setObjectName("ProgramIcon");
    // programDir is joined to the relative path with no separator added, so it must end with one;
    // when the file cannot be read the pixmap is null and the label shows no picture.
    picture->setPixmap(QPixmap(QString::fromStdString(programDir + "dat/about.bmp")));
    auto* name = new QLabel("<b style='font-size:16pt'>KALIDORA 98</b>", this);
    name->setObjectName("ProductName");
    // Version and build strings come from core::Version and are appended to fixed captions.
    auto* version = new QLabel(QString("Version ") + core::ProgramVersion, this);
    version->setObjectName("Version");
    auto* build = new QLabel(QString("(Build: ") + core::ProgramBuild + ")", this);
    build->setObjectName("Build");
    auto* purpose = new QLabel("Numerologie, Biorhythmus und psychologische Tests", this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    for (QLabel* l : {name, version, build, purpose})
        texts->addWidget(l);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

} // namespace core::ui
