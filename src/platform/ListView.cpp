/*
 * Shows a flat list with columns, built on QTreeWidget, that can keep its rows in the Czech
 * collation order of the first column. Rows come in through addRow(), which puts each at its
 * sorted place at once, or only appends it between beginUpdate() and endUpdate(). The outermost
 * endUpdate() then sorts everything in one go. Selection is by row index, with -1 for none, and
 * sortRows() carries it over to the new positions.
 */
#include "ListView.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <algorithm>

namespace platform {
namespace {
class Row : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // QTreeWidget's own sorting compares items through this operator, so it follows the same Czech
    // order as addRow() and sortRows().
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return ListView::collator().compare(text(0), other.text(0)) < 0;
    }
};
} // namespace

const QCollator& ListView::collator()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Czech, QLocale::Czechia));
        col.setCaseSensitivity(Qt::CaseSensitive);
        return col;
    }();
    return c;
}

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setIndentation(0);
}

void ListView::setColumns(const QStringList& headers, const QList<int>& widths, bool showHeader)
{
    setColumnCount(int(std::max<qsizetype>(headers.size(), widths.size())));
    setHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths[i]);
    header()->setVisible(showHeader);
    header()->setStretchLastSection(false);
}

void ListView::setSortedByCaption(bool sorted)
{
    sorted_ = sorted;
    if (sorted_ && !updating_)
        sortRows();
}

QTreeWidgetItem* ListView::addRow(const QString& caption, const QStringList& subItems, int icon)
{
    auto* item = new Row;
    item->setText(0, caption);
    for (int i = 0; i < subItems.size(); ++i)
        item->setText(i + 1, subItems[i]);
    if (icons_ && icon >= 0 && std::size_t(icon) < icons_->size())
        item->setIcon(0, QIcon(QPixmap::fromImage((*icons_)[std::size_t(icon)])));
    // The number is kept even when it names no picture, so the row still remembers what it was
    // given.
    item->setData(0, Qt::UserRole, icon);
    if (sorted_ && !updating_) {
        // Binary search for the sorted place: the same as sorting after each insertion.
        int lo = 0, hi = topLevelItemCount();
        // Equal captions send the search right, so a new row lands after its equals. With A, B, B,
        // C and a new B: mid 2 gives lo 3, mid 3 gives hi 3, and the row goes to index 3.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (collator().compare(topLevelItem(mid)->text(0), caption) <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        insertTopLevelItem(lo, item);
    } else {
        addTopLevelItem(item);
    }
    return item;
}

QString ListView::caption(int i) const
{
    const auto* item = topLevelItem(i);
    return item ? item->text(0) : QString();
}

int ListView::selectedRow() const
{
    const auto items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListView::selectRow(int i)
{
    clearSelection();
    if (auto* item = topLevelItem(i)) {
        item->setSelected(true);
        setCurrentItem(item);
    }
}

void ListView::clearRows() { clear(); }

void ListView::beginUpdate()
{
    ++updating_;
    setUpdatesEnabled(false);
}

void ListView::endUpdate()
{
    // Calls nest: only the one that brings the count to zero sorts, and an unmatched call does
    // nothing.
    if (updating_ > 0 && --updating_ == 0) {
        if (sorted_)
            sortRows();
        setUpdatesEnabled(true);
    }
}

void ListView::sortRows()
{
    // A stable sort keeps rows of equal captions in the order they were added.
    const int n = topLevelItemCount();
    if (n < 2)
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(n);
    const int selected = selectedRow();
    QTreeWidgetItem* selectedItem = selected >= 0 ? topLevelItem(selected) : nullptr;
    // Taking from the end leaves the lower indices valid, and prepending restores the original
    // order. A taken item is out of the tree and no longer selected until it is added back, hence
    // the pointer kept above.
    for (int i = n - 1; i >= 0; --i)
        items.prepend(takeTopLevelItem(i));
    std::vector<std::pair<QCollatorSortKey, QTreeWidgetItem*>> keyed;
    keyed.reserve(std::size_t(n));
    for (auto* item : items)
        keyed.emplace_back(collator().sortKey(item->text(0)), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    items.clear();
    for (auto& k : keyed)
        items.append(k.second);
    addTopLevelItems(items);
    if (selectedItem)
        selectRow(indexOfTopLevelItem(selectedItem));
}

} // namespace platform
