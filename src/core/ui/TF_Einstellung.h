#pragma once
// The settings dialog "Einstellungen": eight pages of settings for the biorhythm, the
// texts, sound and background picture, the divine triangle and the arrows, the start, the
// numerology, the Vedic square and the tests. It shows the present settings each time it
// opens and takes them over only with OK.

#include "core/AppState.h"

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class Dialogs;
}

namespace core {
class Sound;
}

namespace core::ui {

class TF_Einstellung : public QDialog {
    Q_OBJECT
public:
    enum Page {
        BiorhythmusPage = 0,
        TextformPage = 1,
        MultimediaPage = 2,
        PhythagorasPage = 3,
        StartfensterPage = 4,
        NumerologiePage = 5,
        VedischPage = 6,
        PsychologiePage = 7,
    };

    // What a file chooser is asked for; the answer is the chosen path, empty when the
    // user cancelled.
    struct FileRequest {
        QString folder; // the folder the chooser starts in
        QString filter; // Qt name filters, ";;"-separated
        QString preset; // the file name shown first; may be empty
    };
    using FileChooser = std::function<QString(const FileRequest&)>;
    using FontChooser = std::function<std::optional<QFont>(const QFont&)>;

    TF_Einstellung(AppState& state, Sound& sound, platform::Dialogs& dialogs,
                   QWidget* parent = nullptr);

    // Shows the dialog modally on `page`; true when it was closed with OK.
    bool execOnPage(int page);
    // Whether the last OK changed the background choice, so the main window must reload
    // its background.
    bool backgroundChanged() const { return backgroundChanged_; }

    int currentPage() const;
    void setCurrentPage(int page);

    // The file dialog of the sound and picture choosers; tests replace it.
    FileChooser chooseFile;
    // The font dialog of the "Schriftart" group; tests replace it.
    FontChooser chooseFont;
    // Called during OK once the text and calculation settings are taken over
    // ([Einstellungen] memoalignment, textform, ..., [General] lebenszahl): the numerology
    // of the current person must be computed afresh and the main window's alignment and
    // text-form buttons show the new state.
    std::function<void()> onCalculationSettingsChanged;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A setting shown by a check box, or by a pair of radio buttons (`off` the one for
    // false).
    struct Binding {
        QAbstractButton* on;
        QAbstractButton* off;
        bool* value;
    };

    QWidget* buildBiorhythmusPage();
    QWidget* buildTextformPage();
    QWidget* buildMultimediaPage();
    QWidget* buildPhythagorasPage();
    QWidget* buildStartfensterPage();
    QWidget* buildNumerologiePage();
    QWidget* buildVedischPage();
    QWidget* buildPsychologiePage();

    QCheckBox* check(QWidget* parent, const char* name, const QString& caption, bool* value,
                     std::vector<Binding>& bindings);
    QGroupBox* radioPair(QWidget* parent, const QString& title, const char* onName,
                         const QString& onCaption, const char* offName, const QString& offCaption,
                         bool* value, std::vector<Binding>& bindings, bool onFirst = true);

    void loadFromSettings();
    void updateEnabledControls();
    void showPictureField();
    QString defaultChooseFile(const FileRequest& request);

    void firstClick();
    void immerOrIntroClick();
    void SoundAuswahlClick();
    void BildAuswahlClick();
    void FontAuswahlClick();
    void OKBtnClick();

    AppState& state_;
    Sound& sound_;
    platform::Dialogs& dialogs_;

    QTabWidget* notebook_ = nullptr;

    // Taken over in the first step of OK, and in the last.
    std::vector<Binding> firstStep_;
    std::vector<Binding> lastStep_;

    QRadioButton* stufen_ = nullptr;
    QGroupBox* balkenGroup_ = nullptr;
    QLineEdit* fontname_ = nullptr;
    QLineEdit* fontsize_ = nullptr;
    QRadioButton* soundCheck_[3] = {};
    QLineEdit* soundname_ = nullptr;
    QPushButton* soundAuswahl_ = nullptr;
    QGroupBox* soundGroup_ = nullptr;
    QRadioButton* keinBild_ = nullptr;
    QRadioButton* bildDatei_ = nullptr;
    QLineEdit* bildname_ = nullptr;
    QPushButton* bildAuswahl_ = nullptr;
    QCheckBox* first_ = nullptr;
    QCheckBox* immer_ = nullptr;
    QCheckBox* intro_ = nullptr;
    QRadioButton* europaeisch_ = nullptr;
    QRadioButton* amerikanisch_ = nullptr;
    QRadioButton* nurTag_ = nullptr;
    QRadioButton* ganzesDatum_ = nullptr;

    std::string chosenPicture_;
    bool backgroundChanged_ = false;
};

} // namespace core::ui
