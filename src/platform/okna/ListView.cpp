/*
 * Implements two report-style lists: ListView keeps its rows as QTreeWidget items, RowListView
 * keeps its own ListRow objects behind a small model and can fill their further columns on first
 * use. Between beginUpdate and endUpdate new rows wait in pending_ and then enter the view
 * together, with one sort. Outside an update a sorted list finds each new row's place by binary
 * search. Both ways use the same Czech collation and put equal captions in order of arrival, so
 * they agree. Reordering saves the selection and scroll position first and puts them back
 * afterwards.
 */
#include "platform/okna/ListView.h"

#include <QCollatorSortKey>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <thread>

namespace platform {
namespace {

// Makes a new collator on each call, so that every sorting thread can have its own. The order is
// Czech whatever the user's locale is.
QCollator novyCollator()
{
    QCollator c(QLocale(QLocale::Czech, QLocale::Czechia));
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

// Converts the images once, so that painting need not do it. An icon has the same index as its
// image; a null pointer gives an empty list, with which rows simply get no icon.
std::vector<QIcon> ikony(const std::vector<QImage>* obrazky)
{
    std::vector<QIcon> v;
    if (obrazky)
        for (const QImage& o : *obrazky)
            v.emplace_back(QPixmap::fromImage(o));
    return v;
}

// Below this many rows one thread makes the keys faster than starting others.
constexpr qsizetype kRadkuNaVlakno = 10000;

} // namespace

// One shared collator, made on first use. Single insertions and the calling thread's part of
// collationOrder compare with it.
const QCollator& ListView::collator()
{
    static const QCollator c = novyCollator();
    return c;
}

// Returns the sorted order as indices into texts, leaving texts alone: "b", "a" gives 1, 0.
// Callers use it to rearrange whatever goes with the texts. A sort key is made once per text, so
// the many comparisons of the sort need not collate the letters again.
std::vector<qsizetype> collationOrder(const QStringList& texts)
{
    using Klice = std::vector<std::pair<QCollatorSortKey, qsizetype>>;
    const qsizetype n = texts.size();
    // One thread for each full kRadkuNaVlakno rows, at most 8 and no more than the hardware
    // reports, but at least one even when it reports 0. So 25000 rows on 8 cores use 2 threads.
    const qsizetype vlaken = std::clamp<qsizetype>(
        std::min<qsizetype>(qsizetype(std::thread::hardware_concurrency()), 8), 1, std::max<qsizetype>(1, n / kRadkuNaVlakno));
    const auto mensi = [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; };
    std::vector<Klice> casti(static_cast<std::size_t>(vlaken));
    // Each part is sorted by itself, stably; merging the parts in their order keeps equal
    // texts in the order they came.
    const auto serad = [&](qsizetype p, const QCollator& c) {
        // A part ends where the next begins, so the parts cover all rows without gap or overlap:
        // 25001 rows in 2 parts are 0..12499 and 12500..25000.
        const qsizetype od = n * p / vlaken, po = n * (p + 1) / vlaken;
        Klice& k = casti[std::size_t(p)];
        k.reserve(std::size_t(po - od));
        for (qsizetype i = od; i < po; ++i)
            k.emplace_back(c.sortKey(texts[i]), i);
        std::stable_sort(k.begin(), k.end(), mensi);
    };
    if (vlaken == 1) {
        serad(0, ListView::collator());
    } else {
        // Each thread writes only its own element of casti, which was sized beforehand, so no lock
        // is needed. The calling thread sorts part 0 itself, and all others are joined before
        // merging begins.
        std::vector<std::thread> dalsi;
        for (qsizetype p = 1; p < vlaken; ++p)
            dalsi.emplace_back([&serad, p] { serad(p, novyCollator()); }); // a collator per thread
        serad(0, ListView::collator());
        for (auto& t : dalsi)
            t.join();
        // Each round merges neighbouring parts in pairs, so 5 parts become 3, then 2, then 1.
        // std::merge takes the element of the first range on a tie, which is why only neighbours,
        // in their order, may be merged.
        while (casti.size() > 1) {
            std::vector<Klice> spojene;
            for (std::size_t i = 0; i + 1 < casti.size(); i += 2) {
                Klice s;
                s.reserve(casti[i].size() + casti[i + 1].size());
                std::merge(std::make_move_iterator(casti[i].begin()), std::make_move_iterator(casti[i].end()),
                           std::make_move_iterator(casti[i + 1].begin()), std::make_move_iterator(casti[i + 1].end()),
                           std::back_inserter(s), mensi);
                spojene.push_back(std::move(s));
            }
            // An odd last part passes to the next round unmerged and stays last.
            if (casti.size() % 2)
                spojene.push_back(std::move(casti.back()));
            casti = std::move(spojene);
        }
    }
    std::vector<qsizetype> poradi;
    poradi.reserve(std::size_t(n));
    // There is at least one part even for an empty list, so front() exists and the result is then
    // empty.
    for (const auto& k : casti.front())
        poradi.push_back(k.second);
    return poradi;
}

// ---- ListView ----

namespace {
// Both kinds of list look and select alike: report rows, one row at a time, no tree.
void nastavVzhled(QTreeView& v)
{
    v.setRootIsDecorated(false);
    v.setItemsExpandable(false);
    v.setUniformRowHeights(true);
    v.setSelectionMode(QAbstractItemView::SingleSelection);
    v.setSelectionBehavior(QAbstractItemView::SelectRows);
    v.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling per item makes the scroll bar's value a row number. The code that restores the
    // scroll position after a reorder calculates with it as such.
    v.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    v.setAllColumnsShowFocus(true);
    v.setIndentation(0);
}
} // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    nastavVzhled(*this);
}

// Rows still waiting in pending_ do not belong to the tree yet, so QTreeWidget would not delete
// them.
ListView::~ListView() { qDeleteAll(pending_); }

void ListView::setColumns(const QStringList& headers, const QList<int>& widths, bool showHeader)
{
    // The longer of the two lists decides the number of columns.
    setColumnCount(int(std::max<qsizetype>(headers.size(), widths.size())));
    setHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths[i]);
    header()->setVisible(showHeader);
    header()->setStretchLastSection(false);
}

void ListView::setHeaderAlignment(int column, Qt::Alignment alignment)
{
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
}

// An item gets its icon from the cache when addRow makes it, so rows added before this call keep
// what they had.
void ListView::setIcons(const std::vector<QImage>* icons)
{
    icons_ = icons;
    iconCache_ = ikony(icons);
}

void ListView::setSortedByCaption(bool sorted)
{
    // During an update the sort is left to endUpdate. Switching sorting off leaves the rows in
    // their present order.
    sorted_ = sorted;
    if (sorted_ && !updating_)
        sortRows();
}

// Column 0 holds the caption and the sub-items follow from column 1. The returned item stays owned
// by the list, waiting in pending_ during an update and in the tree otherwise.
QTreeWidgetItem* ListView::addRow(const QString& caption, const QStringList& subItems, int icon)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, caption);
    for (int i = 0; i < subItems.size(); ++i)
        item->setText(i + 1, subItems[i]);
    if (icon >= 0 && std::size_t(icon) < iconCache_.size())
        item->setIcon(0, iconCache_[std::size_t(icon)]);
    // The icon number is kept with the item even when the cache has no such icon.
    item->setData(0, Qt::UserRole, icon);
    if (updating_) {
        pending_.append(item);
    } else if (sorted_) {
        // Binary search for the sorted place: the same as sorting after each insertion.
        int lo = 0, hi = topLevelItemCount();
        // An equal caption sends the search to the right, so the new row lands after its equals:
        // "b" added to a, b, b, c goes to index 3.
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

// Numbers the rows in view first and the waiting ones after them: with 3 shown and 2 waiting,
// row(4) is pending_[1]. The number of a waiting row may change when endUpdate sorts.
QTreeWidgetItem* ListView::row(int i) const
{
    const int shown = topLevelItemCount();
    if (i < 0)
        return nullptr;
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

// Waiting rows cannot be selected. An index outside the view just clears the selection.
void ListView::selectRow(int i)
{
    clearSelection();
    if (auto* item = topLevelItem(i)) {
        item->setSelected(true);
        setCurrentItem(item);
    }
}

// Deletes the waiting rows as well, so pointers returned by addRow are dead afterwards. An update
// in progress stays open.
void ListView::clearRows()
{
    qDeleteAll(pending_);
    pending_.clear();
    clear();
}

// Updates may nest; the rows go in when the outermost one ends.
void ListView::beginUpdate()
{
    ++updating_;
    setUpdatesEnabled(false);
}

void ListView::endUpdate()
{
    // An endUpdate without its beginUpdate does nothing, so the counter cannot fall below zero.
    if (updating_ > 0 && --updating_ == 0) {
        QList<QTreeWidgetItem*> rows;
        rows.swap(pending_);
        // Rows already in the view take part in the one sort too.
        reorder([&rows, this](QList<QTreeWidgetItem*>& items) {
            items += rows;
            if (sorted_)
                sortItems(items);
        });
        // Painting is allowed again only after the rows are in place, so the user sees a single
        // change.
        setUpdatesEnabled(true);
    }
}

// Sorts plain texts exactly as the lists sort their captions.
void ListView::sortTexts(QStringList& texts)
{
    const std::vector<qsizetype> poradi = collationOrder(texts);
    QStringList sorted;
    sorted.reserve(texts.size());
    for (qsizetype i : poradi)
        sorted << texts[i];
    texts = std::move(sorted);
}

void ListView::sortItems(QList<QTreeWidgetItem*>& items)
{
    QStringList texty;
    texty.reserve(items.size());
    for (const auto* item : items)
        texty << item->text(0);
    const std::vector<qsizetype> poradi = collationOrder(texty);
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(items.size());
    for (qsizetype i : poradi)
        sorted << items[i];
    items = std::move(sorted);
}

// Takes the rows out, lets arrange change their list, and puts them back. Arrange may add rows, as
// endUpdate does, but must not drop or delete the ones it got: the current and selected items are
// used again afterwards through their pointers.
void ListView::reorder(const std::function<void(QList<QTreeWidgetItem*>&)>& arrange)
{
    // The rows leave the view all at once with nothing selected: taken one by one, each
    // removal of the current row would move it and lay out the whole view again.
    const QSignalBlocker ticho(this);
    QTreeWidgetItem* const current = currentItem();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    const int top = verticalScrollBar()->value();
    const int was = selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
    const bool inView = was >= 0 && visualItemRect(selected.first()).intersects(viewport()->rect());
    if (selectionModel())
        selectionModel()->clear();
    QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    arrange(items);
    addTopLevelItems(items);
    // NoUpdate makes the item current without selecting it; the selection is restored separately
    // below.
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (auto* item : selected)
        item->setSelected(true);
    // The layout must be done before the scroll bar is set, or the value would be limited by an
    // outdated range. For the sum below: a visible selected row 12 with row 10 on top stands 2
    // rows down, so if it moves to 40, the new top is 38.
    executeDelayedItemsLayout();
    // The selected row stays where the user saw it; otherwise the list stays where it was.
    verticalScrollBar()->setValue(inView ? indexOfTopLevelItem(selected.first()) - (was - top) : top);
}

void ListView::sortRows()
{
    if (topLevelItemCount() < 2)
        return;
    reorder([](QList<QTreeWidgetItem*>& items) { sortItems(items); });
}

// Computes every caption anew from its item and sorts once at the end, rather than moving rows one
// by one.
void ListView::setCaptions(const std::function<QString(const QTreeWidgetItem&)>& caption)
{
    // Out of the view, a caption change costs no redraw.
    reorder([&caption, this](QList<QTreeWidgetItem*>& items) {
        for (auto* item : items)
            item->setText(0, caption(*item));
        if (sorted_)
            sortItems(items);
    });
    // Waiting rows are renamed too, but need no sorting here because endUpdate will do it.
    for (auto* item : pending_)
        item->setText(0, caption(*item));
}

// ---- ListRow ----

QString ListRow::text(int column) const
{
    // The caption is held from the start, so reading it does not call the filler. The other
    // columns are filled together when the first of them is read; a column beyond the texts gives
    // an empty string.
    if (column == 0)
        return caption_;
    if (!filled_ && view_)
        view_->fill(*this);
    return texts_.value(column - 1);
}

void ListRow::setText(int column, const QString& text)
{
    // A new caption can change the row's sorted place, so the view is told and may move the row.
    // The same caption again costs nothing.
    if (column == 0) {
        if (caption_ == text)
            return;
        caption_ = text;
        if (view_)
            view_->rowChanged(this);
        return;
    }
    // The row is filled before the text is set; otherwise a later fill would overwrite it.
    if (!filled_ && view_)
        view_->fill(*this);
    // Missing columns are padded with empty texts: setting column 3 on a row with one text makes
    // three, and the new one goes to index 2.
    while (texts_.size() < column)
        texts_.append(QString());
    texts_[column - 1] = text;
    changed();
}

void ListRow::setIcon(int icon)
{
    icon_ = icon;
    changed();
}

// Drops the old texts, so the next read fills them for the new key. With an empty key there is
// nothing to ask for, and the row counts as filled with empty columns.
void ListRow::setKey(const QString& key)
{
    key_ = key;
    texts_.clear();
    filled_ = key_.isEmpty();
    changed();
}

// Repainting is enough, because the view asks the model for the texts again as it paints. A row
// whose view is gone has a null view_.
void ListRow::changed()
{
    if (view_)
        view_->viewport()->update();
}

// ---- RowListView ----

class RowListView::Model : public QAbstractTableModel {
public:
    // The model stores no rows; it reads the view's rows_. The view changes rows_ itself between
    // the begin and end calls, which the using lines below open to it. Waiting rows are unknown to
    // the model.
    explicit Model(RowListView& v) : QAbstractTableModel(&v), v_(v) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(v_.rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : sloupcu; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || std::size_t(index.row()) >= v_.rows_.size())
            return {};
        const ListRow& r = *v_.rows_[std::size_t(index.row())];
        const int c = index.column();
        switch (role) {
        // This is where a keyed row gets filled: only when the view asks for the text of a column
        // other than the caption.
        case Qt::DisplayRole:
            return r.text(c);
        case Qt::DecorationRole:
            if (c == 0 && r.icon() >= 0 && std::size_t(r.icon()) < v_.iconCache_.size())
                return v_.iconCache_[std::size_t(r.icon())];
            return {};
        case Qt::TextAlignmentRole:
            // A zero alignment means none was set, and the view's default applies.
            if (std::size_t(c) < v_.columnAlign_.size() && v_.columnAlign_[std::size_t(c)])
                return int(v_.columnAlign_[std::size_t(c)]);
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0)
            return {};
        if (role == Qt::DisplayRole)
            return v_.headers_.value(section);
        if (role == Qt::TextAlignmentRole && std::size_t(section) < v_.headerAlign_.size() && v_.headerAlign_[std::size_t(section)])
            return int(v_.headerAlign_[std::size_t(section)]);
        return {};
    }
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginMoveRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::changePersistentIndexList;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endMoveRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;
    using QAbstractTableModel::persistentIndexList;

    int sloupcu = 0;

private:
    RowListView& v_;
};

// Where the list stood before its rows were reordered.
struct RowListView::Place {
    // Rows are remembered by pointer because their numbers change. The pointers stay good: sorting
    // moves the unique_ptrs, not the ListRow objects.
    ListRow* current = nullptr;
    ListRow* selected = nullptr;
    int was = -1;
    int top = 0;
    bool inView = false;
};

RowListView::RowListView(QWidget* parent) : QTreeView(parent), model_(new Model(*this))
{
    // The model must be set before the connections below, since setting it gives the view the
    // selection model they listen to.
    setModel(model_);
    nastavVzhled(*this);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { emit rowClicked(i.row()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While rows are being reordered, the selection is dropped and restored internally; quiet_
        // keeps that from the owner.
        if (!quiet_)
            emit rowSelectionChanged();
    });
}

RowListView::~RowListView()
{
    // The rows outlive no view: a row asked for its texts later must not reach back.
    for (auto* v : {&rows_, &pending_})
        for (auto& r : *v)
            r->view_ = nullptr;
}

void RowListView::setColumns(const QStringList& headers, const QList<int>& widths, bool showHeader)
{
    model_->beginResetModel();
    headers_ = headers;
    model_->sloupcu = int(std::max<qsizetype>(headers.size(), widths.size()));
    model_->endResetModel();
    // The widths follow the reset, when the header already has its new columns.
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths[i]);
    header()->setVisible(showHeader);
    header()->setStretchLastSection(false);
}

void RowListView::setHeaderAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    // Columns skipped over by the resize get a zero alignment, which counts as unset.
    if (headerAlign_.size() <= std::size_t(column))
        headerAlign_.resize(std::size_t(column) + 1);
    headerAlign_[std::size_t(column)] = alignment | Qt::AlignVCenter;
    header()->viewport()->update();
}

void RowListView::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    if (columnAlign_.size() <= std::size_t(column))
        columnAlign_.resize(std::size_t(column) + 1);
    columnAlign_[std::size_t(column)] = alignment;
    viewport()->update();
}

void RowListView::setSortedByCaption(bool sorted)
{
    sorted_ = sorted;
    if (sorted_ && !updating_)
        sortRows();
}

void RowListView::setIcons(const std::vector<QImage>* icons)
{
    icons_ = icons;
    iconCache_ = ikony(icons);
}

std::unique_ptr<ListRow> RowListView::makeRow(const QString& caption, const QStringList& subItems, const QString& key, int icon)
{
    auto r = std::make_unique<ListRow>();
    r->view_ = this;
    r->caption_ = caption;
    r->texts_ = subItems;
    r->key_ = key;
    // Only a row with a key and no texts waits for the filler. One that was given its texts is
    // complete at once.
    r->filled_ = key.isEmpty() || !subItems.isEmpty();
    r->icon_ = icon;
    return r;
}

// Takes over the row and returns a plain pointer to it, which stays valid through sorting until
// the row is removed.
ListRow* RowListView::insert(std::unique_ptr<ListRow> row)
{
    ListRow* r = row.get();
    if (updating_) {
        pending_.push_back(std::move(row));
        return r;
    }
    // An unsorted list appends. In a sorted one the place is found before the model announces the
    // insertion, as Qt needs the row number first.
    const int i = sorted_ ? sortedPlace(r->caption_, -1) : int(rows_.size());
    model_->beginInsertRows({}, i, i);
    rows_.insert(rows_.begin() + i, std::move(row));
    model_->endInsertRows();
    return r;
}

ListRow* RowListView::addRow(const QString& caption, const QStringList& subItems, int icon)
{
    return insert(makeRow(caption, subItems, QString(), icon));
}

ListRow* RowListView::addKeyedRow(const QString& caption, const QString& key, int icon)
{
    return insert(makeRow(caption, {}, key, icon));
}

// Counts the rows in view first, then the waiting ones; indexOf uses the same numbering.
ListRow* RowListView::row(int i) const
{
    if (i < 0)
        return nullptr;
    if (std::size_t(i) < rows_.size())
        return rows_[std::size_t(i)].get();
    const std::size_t p = std::size_t(i) - rows_.size();
    return p < pending_.size() ? pending_[p].get() : nullptr;
}

QString RowListView::caption(int i) const
{
    const ListRow* r = row(i);
    return r ? r->caption_ : QString();
}

// A linear search, so its cost grows with the list.
int RowListView::indexOf(const ListRow* row) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row)
            return int(i);
    for (std::size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i].get() == row)
            return int(rows_.size() + i);
    return -1;
}

// Gives the first match, waiting rows included. An empty key finds the first row that has none.
int RowListView::findKey(const QString& key) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (row(i)->key_ == key)
            return i;
    return -1;
}

int RowListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// An index outside the view, or that of a waiting row, leaves nothing selected.
void RowListView::selectRow(int i)
{
    selectionModel()->clearSelection();
    if (i >= 0 && std::size_t(i) < rows_.size())
        selectionModel()->setCurrentIndex(model_->index(i, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Destroys the row, so pointers to it are dead afterwards. A waiting row goes without any word to
// the model, which does not know it.
void RowListView::removeRow(int i)
{
    if (i < 0)
        return;
    if (std::size_t(i) < rows_.size()) {
        model_->beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        model_->endRemoveRows();
    } else if (std::size_t(i) - rows_.size() < pending_.size()) {
        pending_.erase(pending_.begin() + qsizetype(std::size_t(i) - rows_.size()));
    }
}

void RowListView::clearRows()
{
    model_->beginResetModel();
    rows_.clear();
    pending_.clear();
    model_->endResetModel();
}

void RowListView::scrollToRow(int i)
{
    if (i >= 0 && std::size_t(i) < rows_.size())
        scrollTo(model_->index(i, 0));
}

QRect RowListView::rowRect(int i) const
{
    QRect r;
    if (i >= 0 && std::size_t(i) < rows_.size())
        for (int c = 0; c < model_->sloupcu; ++c)
            r |= visualRect(model_->index(i, c));
    return r;
}

void RowListView::beginUpdate()
{
    ++updating_;
    setUpdatesEnabled(false);
}

void RowListView::endUpdate() { finishUpdate(true); }

// For rows that already come in caption order: the sort is left out if the view was empty. With
// rows already in view, old and new must still be sorted together. In nested updates the outermost
// call decides.
void RowListView::endUpdateInOrder() { finishUpdate(!rows_.empty()); }

void RowListView::finishUpdate(bool sort)
{
    if (updating_ > 0 && --updating_ == 0) {
        // With nothing waiting and no sorting, the reset is spared.
        if (!pending_.empty() || sorted_) {
            // The place has to be taken before the reset, which drops the selection and the
            // current row.
            const Place p = place();
            quiet_ = true;
            model_->beginResetModel();
            for (auto& r : pending_)
                rows_.push_back(std::move(r));
            pending_.clear();
            if (sorted_ && sort) {
                QStringList texty;
                texty.reserve(qsizetype(rows_.size()));
                for (const auto& r : rows_)
                    texty << r->caption_;
                const std::vector<qsizetype> poradi = collationOrder(texty);
                std::vector<std::unique_ptr<ListRow>> serazene;
                serazene.reserve(rows_.size());
                // Moving the pointers out leaves nulls in rows_, so nothing may read the rows
                // until the sorted vector replaces it.
                for (qsizetype i : poradi)
                    serazene.push_back(std::move(rows_[std::size_t(i)]));
                rows_ = std::move(serazene);
            }
            model_->endResetModel();
            restore(p);
            quiet_ = false;
        }
        setUpdatesEnabled(true);
    }
}

// With no current or selected row the number is -1, for which row() gives null.
RowListView::Place RowListView::place() const
{
    Place p;
    p.top = verticalScrollBar()->value();
    p.current = row(currentIndex().row());
    p.was = selectedRow();
    p.selected = row(p.was);
    p.inView = p.selected && visualRect(model_->index(p.was, 0)).intersects(viewport()->rect());
    return p;
}

void RowListView::restore(const Place& p)
{
    // The current row is restored by itself only when nothing was selected; otherwise selecting
    // the row below makes it current as well.
    if (p.current && !p.selected)
        selectionModel()->setCurrentIndex(model_->index(indexOf(p.current), 0), QItemSelectionModel::NoUpdate);
    const int nove = p.selected ? indexOf(p.selected) : -1;
    if (nove >= 0)
        selectionModel()->setCurrentIndex(model_->index(nove, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    executeDelayedItemsLayout();
    // The selected row stays where the user saw it; otherwise the list stays where it was.
    verticalScrollBar()->setValue(p.inView && nove >= 0 ? nove - (p.was - p.top) : p.top);
}

void RowListView::sortRows()
{
    if (updating_ || rows_.size() < 2)
        return;
    QStringList texty;
    texty.reserve(qsizetype(rows_.size()));
    for (const auto& r : rows_)
        texty << r->caption_;
    const std::vector<qsizetype> poradi = collationOrder(texty);
    bool beze_zmeny = true;
    // If the order is already right, the view is not disturbed at all.
    for (std::size_t i = 0; i < poradi.size() && beze_zmeny; ++i)
        beze_zmeny = poradi[i] == qsizetype(i);
    if (beze_zmeny)
        return;
    const Place p = place();
    quiet_ = true;
    // One change of the layout: the selection and the current row follow their rows.
    emit model_->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // kam turns poradi around, giving each old row number its new one: an order of 2, 0, 1 makes
    // kam 1, 2, 0.
    std::vector<int> kam(rows_.size());
    std::vector<std::unique_ptr<ListRow>> serazene;
    serazene.reserve(rows_.size());
    for (std::size_t k = 0; k < poradi.size(); ++k) {
        kam[std::size_t(poradi[k])] = int(k);
        serazene.push_back(std::move(rows_[std::size_t(poradi[k])]));
    }
    rows_ = std::move(serazene);
    // Qt keeps the selection and current row as persistent indexes. They still carry old row
    // numbers here and are moved to the new ones before layoutChanged is emitted.
    const QModelIndexList od = model_->persistentIndexList();
    QModelIndexList na;
    na.reserve(od.size());
    for (const QModelIndex& i : od)
        na << model_->index(kam[std::size_t(i.row())], i.column());
    model_->changePersistentIndexList(od, na);
    emit model_->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(p.inView ? indexOf(p.selected) - (p.was - p.top) : p.top);
    quiet_ = false;
}

void RowListView::setCaptions(const std::function<QString(const ListRow&)>& caption)
{
    // Captions are written directly, since setText would look for a new place for each row while
    // the others are only partly renamed.
    for (auto* v : {&rows_, &pending_})
        for (auto& r : *v)
            r->caption_ = caption(*r);
    if (sorted_)
        sortRows();
    viewport()->update();
}

// The rows other than skip must already be in caption order. A skip of -1 means a new row is being
// placed.
int RowListView::sortedPlace(const QString& caption, int skip) const
{
    // The place after every row whose caption sorts before or equal to it, as if the row
    // at skip were not there.
    const int n = int(rows_.size()) - (skip >= 0 ? 1 : 0);
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // The search counts places as if row skip were taken out, and j turns such a place back
        // into an index of rows_. With c, b, d, where row 0 was just renamed to c, the result is
        // 1, its place between b and d.
        const int j = skip >= 0 && mid >= skip ? mid + 1 : mid;
        if (ListView::collator().compare(rows_[std::size_t(j)]->caption_, caption) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Called after the caption has changed. A waiting row needs nothing, since endUpdate will place
// it.
void RowListView::rowChanged(ListRow* row)
{
    const int i = indexOf(row);
    if (i < 0 || std::size_t(i) >= rows_.size())
        return;
    if (sorted_ && !updating_) {
        const int cil = sortedPlace(row->caption_, i);
        if (cil != i) {
            const Place p = place();
            quiet_ = true;
            // Qt counts the destination before the row is taken out, so a move downwards needs one
            // more: from row 1 to final place 3 it is told 4. A move to the same place is not
            // allowed, which the test above prevents.
            model_->beginMoveRows({}, i, i, {}, cil > i ? cil + 1 : cil);
            auto r = std::move(rows_[std::size_t(i)]);
            rows_.erase(rows_.begin() + i);
            rows_.insert(rows_.begin() + cil, std::move(r));
            model_->endMoveRows();
            executeDelayedItemsLayout();
            if (p.selected)
                verticalScrollBar()->setValue(p.inView ? indexOf(p.selected) - (p.was - p.top) : p.top);
            quiet_ = false;
        }
    }
    viewport()->update();
}

// Marks the row filled even when there is no filler or it returns nothing, so the filler is asked
// once for a key, until setKey clears the mark. It can run in the middle of painting, through the
// model's data().
void RowListView::fill(const ListRow& row) const
{
    row.texts_ = filler_ ? filler_(row.key_) : QStringList();
    row.filled_ = true;
}

} // namespace platform
