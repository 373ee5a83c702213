/*
 * Exercises the list windows, the message boxes and the collation helper by calling them as a
 * program would. The list tests fill a ListView or RowListView, change captions or keys, and read
 * rows back by index, so an index counts only until the next sort. The message test puts a
 * callback in the user's place, which records what is shown and picks the answer. collationOrder
 * is held against std::stable_sort with the list's own collator.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

#include "platform/okna/ListView.h"
#include "platform/Messages.h"

using namespace platform;

namespace {
QStringList captions(const ListView& list)
{
    QStringList out;
    for (int i = 0; i < list.rowCount(); ++i)
        out << list.caption(i);
    return out;
}
} // namespace

TEST(ListView, SortsCaptionsTheCzechWayCaseSensitive)
{
    // The input covers the Czech rules: Č, Ř and Ž are letters of their own after C, R and Z, so
    // Cyril precedes Čeladná; ch follows h, so chata comes after Hora; lower case precedes upper
    // for equal letters; a leading space sorts first.
    const QStringList input = {"chata", "Hora", "hora", "Čeladná", "Cyril", "Zlín", "Žár", " NOVÉ MÍSTO", "Řeka", "Rybí"};
    const QStringList expected = {" NOVÉ MÍSTO", "Cyril", "Čeladná", "hora", "Hora", "chata", "Rybí", "Řeka", "Zlín", "Žár"};
    ListView one;
    one.setSortedByCaption(true);
    for (const auto& c : input)
        one.addRow(c);
    EXPECT_EQ(captions(one), expected);

    // Filling with sorting held back, then sorting once, gives the same order.
    ListView many;
    many.setSortedByCaption(true);
    many.beginUpdate();
    for (const auto& c : input)
        many.addRow(c);
    many.endUpdate();
    EXPECT_EQ(captions(many), expected);
}

TEST(ListView, ResortsAfterACaptionChangesAndKeepsTheSelection)
{
    ListView list;
    list.setSortedByCaption(true);
    for (const auto* c : {"a", "b", "c"})
        list.addRow(QString::fromLatin1(c), {QStringLiteral("x")});
    // Row 0 is a when selected. Its caption becomes d, so after sortRows it stands at index 2, and
    // the selection must follow the row, not the index.
    list.selectRow(0);
    list.row(0)->setText(0, "d");
    list.sortRows();
    EXPECT_EQ(captions(list), QStringList({"b", "c", "d"}));
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(list.row(2)->text(1), "x");
}

TEST(Messages, ResponderAnswersAndSeesTheText)
{
    std::vector<MessageShown> seen;
    setMessageResponder([&](const MessageShown& m) {
        seen.push_back(m);
        return m.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    });
    Informace("a\rb");
    EXPECT_EQ(DotazAnoNeStorno("otázka"), MsgResult::Cancel);
    // The callback refers to the local seen, so it is taken out before seen goes out of scope.
    setMessageResponder(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, MsgKind::Information);
    EXPECT_EQ(seen[0].text, "a\rb");
    EXPECT_EQ(messageText(seen[0].text), "a\nb");
    EXPECT_EQ(seen[1].buttons, MsgButtons::YesNoCancel);
}

namespace {
// Both kinds of list with 2,000 rows "řádek <i>" in a shown window, the row in the middle
// selected and scrolled into view; the captions then reversed by a sort key that sorts them
// the other way round.
template <typename Seznam>
void ZachovaVyberPriRazeni()
{
    Seznam list;
    list.resize(300, 200);
    list.setColumns({QStringLiteral("a"), QStringLiteral("b")}, {100, 100}, true);
    list.setSortedByCaption(true);
    list.beginUpdate();
    // Zero padding to four digits makes text order equal number order, so the row made from i
    // starts at index i.
    for (int i = 0; i < 2000; ++i)
        list.addRow(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), {QStringLiteral("řádek %1").arg(i)});
    list.endUpdate();
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.selectRow(1000);
    list.scrollToRow(1000);
    QApplication::processEvents();
    const QRect predtim = list.rowRect(1000);
    ASSERT_TRUE(list.viewport()->rect().intersects(predtim));

    // Text 1000 gets the caption 8999 and text 1999 gets 8000, the smallest, so the row of i ends
    // at 1999 - i: the selected 1000 moves to 999.
    list.setCaptions([](const auto& r) { return QStringLiteral("%1").arg(9999 - r.text(0).toInt(), 4, 10, QLatin1Char('0')); });
    QApplication::processEvents();
    const int vybrany = list.selectedRow();
    ASSERT_EQ(vybrany, 999);
    EXPECT_EQ(list.row(vybrany)->text(1), QStringLiteral("řádek 1000"));
    EXPECT_EQ(list.rowRect(vybrany).top(), predtim.top()); // where the user saw it
    for (int i = 1; i < list.rowCount(); ++i)
        ASSERT_LT(list.caption(i - 1), list.caption(i));
}
} // namespace

TEST(ListView, SortKeepsTheSelectedRowSelectedAndInView)
{
    // A failed ASSERT leaves the helper alone, so the second kind of list is still tried.
    ZachovaVyberPriRazeni<ListView>();
    ZachovaVyberPriRazeni<RowListView>();
}

// Large lists make their keys on several threads and merge the parts: the order must be the
// one stable sort of the whole, equal texts in the order they came.
TEST(ListView, CollationOrderOfALargeListIsTheStableOrder)
{
    const QStringList slova = {"Řeka", "reka", "Chata", "hora", "Hora", "Čeladná", "cesta", "Žár", "zlín", " NOVÉ"};
    QStringList texty;
    // Ten words over 45,000 texts give long runs of equal ones; every third text has a number
    // added. For i = 3 the word index is 21 % 10 = 1, giving "reka 3".
    for (int i = 0; i < 45000; ++i)
        texty << slova[(i * 7 + i / 13) % slova.size()] + (i % 3 ? QString() : QStringLiteral(" %1").arg(i % 11));
    std::vector<qsizetype> ocekavane(std::size_t(texty.size()));
    std::iota(ocekavane.begin(), ocekavane.end(), 0);
    std::stable_sort(ocekavane.begin(), ocekavane.end(),
                     [&](qsizetype a, qsizetype b) { return ListView::collator().compare(texty[a], texty[b]) < 0; });
    EXPECT_EQ(collationOrder(texty), ocekavane);
}

TEST(ListView, KeyedRowsAskForTheirTextsWhenFirstNeeded)
{
    RowListView list;
    list.setColumns({QString(), QString()}, {50, 50}, false);
    int dotazu = 0;
    list.setRowFiller([&dotazu](const QString& klic) {
        ++dotazu;
        return klic == QStringLiteral("pryč") ? QStringList() : QStringList{klic + QStringLiteral(" m")};
    });
    list.setSortedByCaption(true);
    list.addKeyedRow(QStringLiteral("b"), QStringLiteral("B"));
    ListRow* a = list.addKeyedRow(QStringLiteral("a"), QStringLiteral("pryč"));
    EXPECT_EQ(dotazu, 0);
    EXPECT_EQ(list.row(1)->text(1), QStringLiteral("B m"));
    EXPECT_EQ(list.row(1)->text(1), QStringLiteral("B m"));
    EXPECT_EQ(a->text(1), QString());
    // Two reads of B cost one call, and the empty answer for pryč costs the second.
    EXPECT_EQ(dotazu, 2);
    // A changed caption moves the row to its sorted place.
    a->setKey(QStringLiteral("C"));
    a->setText(0, QStringLiteral("c"));
    EXPECT_EQ(list.caption(1), QStringLiteral("c"));
    // The texts follow the key: after setKey the filler is asked for C, though the row was already
    // filled under pryč.
    EXPECT_EQ(list.row(1)->text(1), QStringLiteral("C m"));
    EXPECT_EQ(list.findKey(QStringLiteral("B")), 0);
    list.removeRow(0);
    EXPECT_EQ(list.rowCount(), 1);
}
