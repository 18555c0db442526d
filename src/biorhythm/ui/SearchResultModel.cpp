/*
 * Serves a flat table from a kept SearchResult. Column 0 is the row's day, formatted with the
 * separator given at construction, and columns 1 to 5 are its values; every cell is right-aligned.
 */
#include "SearchResultModel.h"

#include "platform/DateTime.h"

namespace biorhythm::ui {
namespace {

const char* const Headings[SearchResultModel::ColumnCount] = {"Datum", "Körper",   "Seelen",
                                                              "Geist", "Intuitiv", "Mittel"};

} // namespace

SearchResultModel::SearchResultModel(char dateSeparator, QObject* parent)
    : QAbstractTableModel(parent), dateSeparator_(dateSeparator) {}

void SearchResultModel::setResult(SearchResult result) {
    // Resetting around the swap tells attached views to drop every old row and row count before
    // they ask again.
    beginResetModel();
    result_ = std::move(result);
    endResetModel();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a child level, which a flat table does not have.
    return parent.isValid() ? 0 : static_cast<int>(result_.rows.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SearchRow& row = result_.rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::fromStdString(platform::datetime::formatDate(row.day, dateSeparator_));
    // Value columns map one lower into the array: column 3 ("Geist") reads values[2].
    return QString::number(row.values[static_cast<std::size_t>(index.column() - 1)]);
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= ColumnCount)
        return {};
    return QString::fromUtf8(Headings[section]);
}

} // namespace biorhythm::ui
