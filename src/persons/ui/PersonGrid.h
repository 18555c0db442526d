#pragma once
// A read-only grid of persons with a title row: one row per person, and one empty row when
// the list is empty. The grid shows the persons through a table model, so that a database
// of 16000 persons costs one pointer per person and no widget per cell. The columns are
// chosen by each window (content, title, width).

#include "persons/TDatenbank.h"
#include "persons/TPerson.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace persons::ui {

// What a column shows, in the order of persons::GridRowTexts.
enum class PersonColumn { FirstName, LastName, BirthDate, ShortSign };

struct PersonGridColumn {
    PersonColumn content;
    QString title;
    int width;
};

class PersonTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PersonTableModel(std::vector<PersonGridColumn> columns, char dateSeparator,
                     QObject* parent = nullptr);

    // Shows the persons of `database` (not owned; none for no database) in file order,
    // straight from its list: nothing is copied, and the rows follow the database when it
    // tells of an added (personAppended) or changed (rowChanged) person.
    void showDatabase(const TDatenbank* database);
    // Shows a list of persons of its own, such as the members of a group.
    void setPersons(std::vector<TPerson*> persons);
    // The shown database got a person at its end.
    void personAppended();
    // The person in `row` changed.
    void rowChanged(int row);

    // The person shown in `row`, or none for the empty row.
    TPerson* personAt(int row) const;
    const std::vector<PersonGridColumn>& columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The persons shown: the database's list, or the model's own.
    const std::vector<TPerson*>& shown() const;
    // Starts showing anew after the source changed.
    void reset(const TDatenbank* database, std::vector<TPerson*> persons);

    std::vector<PersonGridColumn> columns_;
    char dateSeparator_;
    const TDatenbank* database_ = nullptr;
    std::vector<TPerson*> persons_;
    // The rows as the view knows them: the persons shown, at least one.
    int rows_ = 1;
};

class PersonGrid : public QTableView {
    Q_OBJECT
public:
    PersonGrid(std::vector<PersonGridColumn> columns, char dateSeparator,
               QWidget* parent = nullptr);

    PersonTableModel& persons() const { return *model_; }
    void showDatabase(const TDatenbank* database);
    void setPersons(std::vector<TPerson*> persons);
    // Row of the selected person, or -1 when no row or the empty row is selected.
    int selectedPersonRow() const;
    TPerson* selectedPerson() const;
    void selectPersonRow(int row);
    void clearPersonSelection();
    // The widths of all columns together.
    int columnsWidth() const;
    // Width that shows every column beside the vertical scroll bar, frame included.
    int widthForColumns() const;

private:
    PersonTableModel* model_;
};

} // namespace persons::ui
