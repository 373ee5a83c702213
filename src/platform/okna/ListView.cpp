#include "platform/okna/ListView.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <algorithm>

namespace platform {
namespace {
class Row : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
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

ListView::~ListView() { qDeleteAll(pending_); }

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
    item->setData(0, Qt::UserRole, icon);
    if (updating_) {
        pending_.append(item);
    } else if (sorted_) {
        // Binary search for the sorted place: the same as sorting after each insertion.
        int lo = 0, hi = topLevelItemCount();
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

QTreeWidgetItem* ListView::row(int i) const
{
    const int shown = topLevelItemCount();
    if (i < shown)
        return topLevelItem(i);
    return i - shown < pending_.size() ? pending_[i - shown] : nullptr;
}

QString ListView::caption(int i) const
{
    const auto* item = row(i);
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

void ListView::clearRows()
{
    qDeleteAll(pending_);
    pending_.clear();
    clear();
}

void ListView::beginUpdate()
{
    ++updating_;
    setUpdatesEnabled(false);
}

void ListView::endUpdate()
{
    if (updating_ > 0 && --updating_ == 0) {
        QList<QTreeWidgetItem*> rows;
        rows.swap(pending_);
        if (sorted_) {
            // Rows already in the view take part in the one sort too.
            if (topLevelItemCount() > 0) {
                QList<QTreeWidgetItem*> shown;
                for (int i = topLevelItemCount() - 1; i >= 0; --i)
                    shown.append(takeTopLevelItem(i));
                std::reverse(shown.begin(), shown.end());
                rows = shown + rows;
            }
            sortItems(rows);
        }
        addTopLevelItems(rows);
        setUpdatesEnabled(true);
    }
}

void ListView::sortTexts(QStringList& texts)
{
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keyed;
    keyed.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        keyed.emplace_back(collator().sortKey(texts[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const auto& k : keyed)
        sorted << texts[k.second];
    texts = std::move(sorted);
}

void ListView::sortItems(QList<QTreeWidgetItem*>& items)
{
    // A stable sort keeps rows of equal captions in the order they were added.
    std::vector<std::pair<QCollatorSortKey, QTreeWidgetItem*>> keyed;
    keyed.reserve(std::size_t(items.size()));
    for (auto* item : items)
        keyed.emplace_back(collator().sortKey(item->text(0)), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i] = keyed[std::size_t(i)].second;
}

void ListView::sortRows()
{
    const int n = topLevelItemCount();
    if (n < 2)
        return;
    const int selected = selectedRow();
    QTreeWidgetItem* selectedItem = selected >= 0 ? topLevelItem(selected) : nullptr;
    QList<QTreeWidgetItem*> items;
    items.reserve(n);
    for (int i = n - 1; i >= 0; --i)
        items.append(takeTopLevelItem(i));
    std::reverse(items.begin(), items.end());
    sortItems(items);
    addTopLevelItems(items);
    if (selectedItem)
        selectRow(indexOfTopLevelItem(selectedItem));
}

} // namespace platform
