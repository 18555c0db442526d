#pragma once
// The first-start screen: a picture with three bands (new database, last database,
// other database). It can only be closed once a database with a person is open.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;

namespace core {
struct AppState;
}

namespace core::ui {

class TF_First : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> newDatabase;
        std::function<void(const std::string&)> openDatabaseFile;
        std::function<void()> openOtherDatabase;
    };
    TF_First(AppState& state, Actions actions, QWidget* parent = nullptr);
    ~TF_First() override;

    // The band under a point of the picture: 0 new, 1 last, 2 other, -1 none.
    static int bandAt(const QPoint& point);
    Q_INVOKABLE void chooseBand(int band);

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayClose() const;

    AppState& state_;
    Actions actions_;
    QLabel* picture_;
    QCheckBox* dontShowAgain_;
};

} // namespace core::ui
