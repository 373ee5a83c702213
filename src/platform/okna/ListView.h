#pragma once
// A report-style list: each row has a caption (column 0), sub-items (columns 1..) and an
// icon. Sorting compares captions with the Czech, locale-aware, case-sensitive collation,
// the way every list of the program sorts: a list that sorts by another column copies that
// column's text into the captions and keeps column 0 hidden.
//
// Two kinds: ListView holds a widget item per row, for the short lists; RowListView is a view
// over its own light rows, whose sub-items can be made only when a row is shown, for the
// lists of every place of the network.
#include <QCollator>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The stable order of the texts by the lists' collation: indexes into texts. Large lists make
// their sort keys on several threads.
std::vector<qsizetype> collationOrder(const QStringList& texts);

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Columns: header texts and widths; an empty header list hides the header.
    void setColumns(const QStringList& headers, const QList<int>& widths, bool showHeader);
    void setHeaderAlignment(int column, Qt::Alignment alignment);
    void setSortedByCaption(bool sorted);
    bool sortedByCaption() const { return sorted_; }

    // Adds a row at the end (its sorted place when sorting is on and no update is open).
    QTreeWidgetItem* addRow(const QString& caption, const QStringList& subItems = {}, int icon = -1);
    int rowCount() const { return topLevelItemCount() + int(pending_.size()); }
    QTreeWidgetItem* row(int i) const;
    QString caption(int i) const;
    int selectedRow() const; // -1 when none
    void selectRow(int i);   // -1 clears the selection
    void clearRows();
    void scrollToRow(int i) { if (auto* r = row(i)) scrollToItem(r); }
    QRect rowRect(int i) const { return row(i) ? visualItemRect(row(i)) : QRect(); }

    // Many rows at once: the rows wait outside the view until endUpdate, which sorts once
    // and hands them over together; the result equals adding every row with sorting on.
    void beginUpdate();
    void endUpdate();

    // Re-sorts after captions were changed in place, keeping the selection and the place in
    // view of the selected row.
    void sortRows();
    // Every row's caption made anew from the row, then one sort.
    void setCaptions(const std::function<QString(const QTreeWidgetItem&)>& caption);

    // The icons shown by index (for place kinds, the kind icons).
    void setIcons(const std::vector<QImage>* icons);

    static const QCollator& collator();
    // Texts in the lists' order (equal texts keep their order), as a sorted combo holds them.
    static void sortTexts(QStringList& texts);

private:
    static void sortItems(QList<QTreeWidgetItem*>& items);
    // All rows out of the view and back in the given order, the selection and the scroll
    // position kept.
    void reorder(const std::function<void(QList<QTreeWidgetItem*>&)>& arrange);

    bool sorted_ = false;
    int updating_ = 0;
    QList<QTreeWidgetItem*> pending_; // rows added during an update, not yet in the view
    const std::vector<QImage>* icons_ = nullptr;
    std::vector<QIcon> iconCache_;
};

class RowListView;

// A row of a RowListView. A row with a key and no sub-items of its own asks the list's row
// filler for them when they are first needed, and keeps them from then on.
class ListRow {
public:
    QString text(int column) const; // column 0 is the caption
    void setText(int column, const QString& text);
    int icon() const { return icon_; }
    void setIcon(int icon);
    const QString& key() const { return key_; }
    // A new key, or the same one whose data changed: the sub-items are asked for again.
    void setKey(const QString& key);

private:
    friend class RowListView;
    void changed();

    RowListView* view_ = nullptr;
    QString caption_;
    QString key_;
    mutable QStringList texts_;
    mutable bool filled_ = true;
    int icon_ = -1;
};

class RowListView : public QTreeView {
    Q_OBJECT
public:
    explicit RowListView(QWidget* parent = nullptr);
    ~RowListView() override;

    void setColumns(const QStringList& headers, const QList<int>& widths, bool showHeader);
    void setHeaderAlignment(int column, Qt::Alignment alignment);
    // The alignment of a column's cells in every row.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setSortedByCaption(bool sorted);
    bool sortedByCaption() const { return sorted_; }
    void setIcons(const std::vector<QImage>* icons);
    // Makes the sub-items of a row from its key; an empty list leaves them empty.
    void setRowFiller(std::function<QStringList(const QString& key)> filler) { filler_ = std::move(filler); }

    // As ListView's.
    ListRow* addRow(const QString& caption, const QStringList& subItems = {}, int icon = -1);
    // A row whose sub-items the row filler makes from the key.
    ListRow* addKeyedRow(const QString& caption, const QString& key, int icon = -1);
    int rowCount() const { return int(rows_.size() + pending_.size()); }
    ListRow* row(int i) const;
    QString caption(int i) const;
    int indexOf(const ListRow* row) const; // -1 when not in the list
    int findKey(const QString& key) const;
    int selectedRow() const;
    void selectRow(int i);
    void removeRow(int i);
    void clearRows();
    void scrollToRow(int i);
    QRect rowRect(int i) const;

    void beginUpdate();
    void endUpdate();
    // Ends an update into a list that held no rows when it began, whose rows were added in
    // their sorted order already (equal captions in the order a stable sort leaves them):
    // they are taken as they stand, with no sort. Otherwise the same as endUpdate.
    void endUpdateInOrder();
    void sortRows();
    void setCaptions(const std::function<QString(const ListRow&)>& caption);
    // A row whose caption changed moves to its sorted place; the others are only redrawn.
    void rowChanged(ListRow* row);

signals:
    void rowClicked(int row);
    void rowSelectionChanged();

private:
    friend class ListRow;
    class Model;
    struct Place;
    Place place() const;
    void restore(const Place& p);
    void fill(const ListRow& row) const;
    int sortedPlace(const QString& caption, int skip) const;
    std::unique_ptr<ListRow> makeRow(const QString& caption, const QStringList& subItems, const QString& key, int icon);
    ListRow* insert(std::unique_ptr<ListRow> row);
    void finishUpdate(bool sort);

    Model* model_;
    std::vector<std::unique_ptr<ListRow>> rows_;
    std::vector<std::unique_ptr<ListRow>> pending_;
    std::function<QStringList(const QString&)> filler_;
    QStringList headers_;
    std::vector<Qt::Alignment> headerAlign_;
    std::vector<Qt::Alignment> columnAlign_;
    const std::vector<QImage>* icons_ = nullptr;
    std::vector<QIcon> iconCache_;
    bool sorted_ = false;
    bool quiet_ = false; // reordering: the selection only follows its rows
    int updating_ = 0;
};

} // namespace platform
