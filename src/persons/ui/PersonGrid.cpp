/*
 * Shows persons in a table view through a model that reads either a database's own list or a list
 * it holds itself, whichever was set last. The database's list is read directly, so the model
 * keeps its own row count rows_. The database's owner must call personAppended or rowChanged after
 * a change so that the view learns of it. PersonGrid sets up the view for selecting one whole row
 * without editing, and its selection accessors hide the empty row.
 */
#include "PersonGrid.h"

#include "persons/EditorRules.h"
#include "platform/qt/QtText.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace persons::ui {

PersonTableModel::PersonTableModel(std::vector<PersonGridColumn> columns, char dateSeparator,
                                   QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), dateSeparator_(dateSeparator) {}

const std::vector<TPerson*>& PersonTableModel::shown() const {
    return database_ ? database_->Persons() : persons_;
}

void PersonTableModel::reset(const TDatenbank* database, std::vector<TPerson*> persons) {
    beginResetModel();
    database_ = database;
    persons_ = std::move(persons);
    // An empty list still gets one row: the empty row, for which personAt returns none.
    rows_ = std::max(1, static_cast<int>(shown().size()));
    endResetModel();
}

void PersonTableModel::showDatabase(const TDatenbank* database) {
    reset(database, {});
}

void PersonTableModel::setPersons(std::vector<TPerson*> persons) {
    reset(nullptr, std::move(persons));
}

void PersonTableModel::personAppended() {
    const int count = static_cast<int>(shown().size());
    // The first person of an empty list gives count 1 and rows_ 1, so the existing row is
    // repainted rather than a new row inserted.
    if (count <= rows_) { // the empty row of an empty list takes it
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
        return;
    }
    // For example, rows_ 5 and count 6 insert row 5 alone. rows_ is updated before endInsertRows
    // so that rowCount already includes the new row when the view is told.
    beginInsertRows({}, rows_, count - 1);
    rows_ = count;
    endInsertRows();
}

void PersonTableModel::rowChanged(int row) {
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

TPerson* PersonTableModel::personAt(int row) const {
    const std::vector<TPerson*>& persons = shown();
    if (row < 0 || row >= static_cast<int>(persons.size()))
        return nullptr;
    return persons[static_cast<std::size_t>(row)];
}

int PersonTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int PersonTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PersonTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const TPerson* person = personAt(index.row());
    // The empty row shows empty text in every column.
    if (!person)
        return QString();
    const PersonColumn content = columns_.at(static_cast<std::size_t>(index.column())).content;
    // The column's content is used as an index into the texts of GridRowTexts, whose order
    // PersonColumn follows.
    return platform::qt::ToQString(
        GridRowTexts(*person, dateSeparator_)[static_cast<std::size_t>(content)]);
}

QVariant PersonTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(columns_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_[static_cast<std::size_t>(section)].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

PersonGrid::PersonGrid(std::vector<PersonGridColumn> columns, char dateSeparator, QWidget* parent)
    : QTableView(parent), model_(new PersonTableModel(std::move(columns), dateSeparator, this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep scrolling through thousands of rows instant.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's height plus six pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < model_->columnCount(); ++i)
        setColumnWidth(i, model_->columns()[static_cast<std::size_t>(i)].width);
}

void PersonGrid::showDatabase(const TDatenbank* database) {
    model_->showDatabase(database);
}

void PersonGrid::setPersons(std::vector<TPerson*> persons) {
    model_->setPersons(std::move(persons));
}

int PersonGrid::selectedPersonRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int row = rows.first().row();
    // The empty row of an empty list counts as no selection.
    return model_->personAt(row) ? row : -1;
}

TPerson* PersonGrid::selectedPerson() const {
    return model_->personAt(selectedPersonRow());
}

void PersonGrid::selectPersonRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    // A row beyond the model gives an invalid index and is ignored.
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void PersonGrid::clearPersonSelection() {
    selectionModel()->clear();
}

int PersonGrid::columnsWidth() const {
    int width = 0;
    for (const PersonGridColumn& column : model_->columns())
        width += column.width;
    return width;
}

int PersonGrid::widthForColumns() const {
    // The frame width is added for both sides.
    return columnsWidth() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

} // namespace persons::ui
