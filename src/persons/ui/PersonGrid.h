#pragma once
// A read-only grid of persons with a title row: one row per person, and one empty row when
// the list is empty. The grid shows the persons through a table model, so that a database
// of 16000 persons costs one pointer per person and no widget per cell.

#include "persons/TPerson.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace persons::ui {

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

    void setPersons(std::vector<TPerson*> persons);
    const std::vector<TPerson*>& persons() const { return persons_; }
    // The person shown in `row`, or none for the empty row.
    TPerson* personAt(int row) const;
    const std::vector<PersonGridColumn>& columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<PersonGridColumn> columns_;
    char dateSeparator_;
    std::vector<TPerson*> persons_;
};

class PersonGrid : public QTableView {
    Q_OBJECT
public:
    PersonGrid(std::vector<PersonGridColumn> columns, char dateSeparator,
               QWidget* parent = nullptr);

    PersonTableModel& persons() const { return *model_; }
    void setPersons(std::vector<TPerson*> persons);
    // Row of the selected person, or -1 when no row or the empty row is selected.
    int selectedPersonRow() const;
    TPerson* selectedPerson() const;
    void selectPersonRow(int row);
    void clearPersonSelection();
    // Width that shows every column beside the vertical scroll bar, frame included.
    int widthForColumns() const;

private:
    PersonTableModel* model_;
};

} // namespace persons::ui
