#include <gtest/gtest.h>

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
    setMessageResponder(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, MsgKind::Information);
    EXPECT_EQ(seen[0].text, "a\rb");
    EXPECT_EQ(messageText(seen[0].text), "a\nb");
    EXPECT_EQ(seen[1].buttons, MsgButtons::YesNoCancel);
}
