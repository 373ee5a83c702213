#pragma once
// A report-style list: each row has a caption (column 0), sub-items (columns 1..) and an
// icon. Sorting compares captions with the Czech, locale-aware, case-sensitive collation,
// the way every list of the program sorts: a list that sorts by another column copies that
// column's text into the captions and keeps column 0 hidden.
#include <QCollator>
#include <QTreeWidget>

namespace platform {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Columns: header texts and widths; an empty header list hides the header.
    void setColumns(const QStringList& headers, const QList<int>& widths, bool showHeader);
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

    // Many rows at once: the rows wait outside the view until endUpdate, which sorts once
    // and hands them over together; the result equals adding every row with sorting on.
    void beginUpdate();
    void endUpdate();

    // Re-sorts after captions were changed in place.
    void sortRows();

    // The icons shown by index (for place kinds, the kind icons).
    void setIcons(const std::vector<QImage>* icons) { icons_ = icons; }

    static const QCollator& collator();
    // Texts in the lists' order (equal texts keep their order), as a sorted combo holds them.
    static void sortTexts(QStringList& texts);

private:
    static void sortItems(QList<QTreeWidgetItem*>& items);

    bool sorted_ = false;
    int updating_ = 0;
    QList<QTreeWidgetItem*> pending_; // rows added during an update, not yet in the view
    const std::vector<QImage>* icons_ = nullptr;
};

} // namespace platform
