#pragma once
// The rows of a biorhythm evaluation as a table for a view: the date and the five values of
// each day found. The rows are formatted only when the view asks for them, so that a
// search with thousands of rows fills the table at once.

#include "biorhythm/BioSearch.h"

#include <QAbstractTableModel>

namespace biorhythm::ui {

class SearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 6;

    explicit SearchResultModel(char dateSeparator, QObject* parent = nullptr);

    // Replaces the rows by those of `result`, which the model keeps with its parameters.
    void setResult(SearchResult result);
    const SearchResult& result() const { return result_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SearchResult result_;
    char dateSeparator_;
};

} // namespace biorhythm::ui
