#include "PersonGrid.h"

#include "platform/DateTime.h"

#include <QHeaderView>
#include <QScrollBar>

namespace persons::ui {

PersonTableModel::PersonTableModel(std::vector<PersonGridColumn> columns, char dateSeparator,
                                   QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), dateSeparator_(dateSeparator) {}

void PersonTableModel::setPersons(std::vector<TPerson*> persons) {
    beginResetModel();
    persons_ = std::move(persons);
    endResetModel();
}

TPerson* PersonTableModel::personAt(int row) const {
    if (row < 0 || row >= static_cast<int>(persons_.size()))
        return nullptr;
    return persons_[static_cast<std::size_t>(row)];
}

int PersonTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return std::max(1, static_cast<int>(persons_.size()));
}

int PersonTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PersonTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const TPerson* person = personAt(index.row());
    if (!person)
        return QString();
    switch (columns_.at(static_cast<std::size_t>(index.column())).content) {
    case PersonColumn::FirstName:
        return QString::fromStdString(person->FirstName());
    case PersonColumn::LastName:
        return QString::fromStdString(person->LastName());
    case PersonColumn::BirthDate:
        return QString::fromStdString(
            platform::datetime::formatDate(person->BirthDateTime(), dateSeparator_));
    case PersonColumn::ShortSign:
        return QString::fromStdString(person->ShortSign());
    }
    return {};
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
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < model_->columnCount(); ++i)
        setColumnWidth(i, model_->columns()[static_cast<std::size_t>(i)].width);
}

void PersonGrid::setPersons(std::vector<TPerson*> persons) {
    model_->setPersons(std::move(persons));
}

int PersonGrid::selectedPersonRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int row = rows.first().row();
    return model_->personAt(row) ? row : -1;
}

TPerson* PersonGrid::selectedPerson() const {
    return model_->personAt(selectedPersonRow());
}

void PersonGrid::selectPersonRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void PersonGrid::clearPersonSelection() {
    selectionModel()->clear();
}

int PersonGrid::widthForColumns() const {
    int width = 0;
    for (const PersonGridColumn& column : model_->columns())
        width += column.width;
    return width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

} // namespace persons::ui
