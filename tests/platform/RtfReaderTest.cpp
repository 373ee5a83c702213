#include <gtest/gtest.h>

#include "platform/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

using platform::readRtf;

namespace {

QString plain(const QByteArray& rtf)
{
    QTextDocument doc;
    readRtf(rtf, doc);
    return doc.toPlainText();
}

struct Piece {
    QString text;
    bool bold, italic, underline;
    double points;
};

std::vector<Piece> runs(const QTextDocument& doc)
{
    std::vector<Piece> out;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            out.push_back({f.text(), cf.fontWeight() >= QFont::Bold, cf.fontItalic(), cf.fontUnderline(),
                           cf.fontPointSize()});
        }
    return out;
}

} // namespace

TEST(RtfReader, TextAndCharactersAsAWordProcessorWritesThem)
{
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue0;}
{\*\generator Msftedit 5.41;}\viewkind4\pard\f0\fs20 Prvn\'ed \'f8\'e1dek\par Druh\'fd\par})",
         "První řádek\nDruhý"},
        {R"({\rtf1\ansi Default code page: \'9a\'e8\par})", "Default code page: šč"},
        {R"({\rtf1\ansi\ansicpg1252 Caf\'e9 \'80 \'9c})", "Café € œ"},
        {R"({\rtf1\uc1 \u268?esk\u233?\u-3913? end})", "České\xef\x82\xb7 end"},
        {R"({\rtf1\uc2 \u345\'f8\'f8x\uc0\u382 y})", "řxžy"},
        {R"({\rtf1 a\{b\}c\\d\~e\tab f\line g})", "a{b}c\\d e\tf\ng"},
        {R"({\rtf1 {\info{\title Secret}{\author Me}}{\stylesheet{\s1 Heading;}}Visible})", "Visible"},
        {R"({\rtf1 A{\*\unknowndest hidden {nested} text}B{\pict\wmetafile8 0123abcd}C})", "ABC"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt Odkaz}}})", "Odkaz"},
        {R"({\rtf1 x\bin3 {}}y})", "xy"},
        {R"({\rtf1 \foo123 \barbaz known\par\par after})", "known\n\nafter"},
        {R"({\rtf1 line1\
line2})", "line1\nline2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain(QByteArray(c.rtf)), QString::fromUtf8(c.text)) << c.rtf;
}

TEST(RtfReader, FormattingFollowsGroupsAndZeroForms)
{
    QTextDocument doc;
    readRtf(R"({\rtf1\fs24 n {\b b {\i bi} b}\ul u\ul0 \i i\i0 {\fs40 big}\b x\b0 \ulnone z})", doc);
    const auto r = runs(doc);
    const std::vector<Piece> expected = {
        {"n ", false, false, false, 12}, {"b ", true, false, false, 12}, {"bi", true, true, false, 12},
        {" b", true, false, false, 12},  {"u", false, false, true, 12},  {"i", false, true, false, 12},
        {"big", false, false, false, 20}, {"x", true, false, false, 12}, {"z", false, false, false, 12},
    };
    ASSERT_EQ(r.size(), expected.size());
    for (size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(r[k].text, expected[k].text) << k;
        EXPECT_EQ(r[k].bold, expected[k].bold) << k;
        EXPECT_EQ(r[k].italic, expected[k].italic) << k;
        EXPECT_EQ(r[k].underline, expected[k].underline) << k;
        EXPECT_DOUBLE_EQ(r[k].points, expected[k].points) << k;
    }
}

TEST(RtfReader, AlignmentAndPlain)
{
    QTextDocument doc;
    readRtf(R"({\rtf1\pard\qc\b Nadpis\par\pard\plain oby\'e8ejn\'fd})", doc);
    ASSERT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.begin().next().blockFormat().alignment(), Qt::AlignLeft);
    const auto r = runs(doc);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].bold);
    EXPECT_FALSE(r[1].bold);
    EXPECT_EQ(r[1].text, QString::fromUtf8("obyčejný"));
}

TEST(RtfReader, DamagedInputIsReadWithoutHarm)
{
    QByteArray deep = "{\\rtf1 ";
    for (int k = 0; k < 100000; ++k)
        deep += "{\\b ";
    deep += "hluboko";
    QByteArray lopsided = "}}}}{\\rtf1 a}}}}}b{{{";
    QByteArray tail = "{\\rtf1 x\\";
    QByteArray hexCut = "{\\rtf1 y\\'4";
    QByteArray hugeNumbers = "{\\rtf1 \\fs99999999999999999 \\uc99999999999 \\u99999999999 \\bin99999999999 z";
    QByteArray zeros(1000, '\0');
    EXPECT_EQ(plain(deep), "hluboko");
    EXPECT_EQ(plain(lopsided), "ab");
    EXPECT_EQ(plain(tail), "x");
    EXPECT_EQ(plain(hexCut), "y");
    plain(hugeNumbers);
    EXPECT_EQ(plain(zeros), "");
    // Every byte value in a row, and a noisy pattern, read without a crash.
    QByteArray all;
    for (int k = 0; k < 256; ++k)
        all += char(k);
    plain(all + all);
    QByteArray noise;
    unsigned x = 12345;
    for (int k = 0; k < 20000; ++k) {
        x = x * 1103515245u + 12345u;
        noise += "{}\\'ab*u-0123456789 xyz"[(x >> 16) % 23];
    }
    plain(noise);
}

TEST(RtfReader, DeepGroupsBeyondTheCapKeepTheirOuterStateOnClose)
{
    QByteArray rtf = "{\\rtf1 ";
    for (int k = 0; k < platform::MaxRtfDepth + 50; ++k)
        rtf += "{";
    rtf += "\\b in";
    for (int k = 0; k < platform::MaxRtfDepth + 50; ++k)
        rtf += "}";
    rtf += " out}";
    QTextDocument doc;
    readRtf(rtf, doc);
    const auto r = runs(doc);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text, "in");
    EXPECT_TRUE(r[0].bold);
    EXPECT_EQ(r[1].text, " out");
    EXPECT_FALSE(r[1].bold);
}

TEST(RtfReader, LongInputsGiveOneFragmentPerRunAndOneBlockPerParagraph)
{
    // 25,000 bold switches in one paragraph: a fragment for each run, looks alternating.
    QByteArray switches = "{\\rtf1 ";
    for (int k = 0; k < 25000; ++k)
        switches += "\\b a\\b0 b";
    switches += "}";
    QTextDocument doc;
    readRtf(switches, doc);
    ASSERT_EQ(doc.blockCount(), 1);
    const auto r = runs(doc);
    ASSERT_EQ(r.size(), 50000u);
    for (size_t k = 0; k < r.size(); ++k)
        if (r[k].bold != (k % 2 == 0) || r[k].text != (k % 2 == 0 ? "a" : "b"))
            FAIL() << "run " << k << " is " << r[k].text.toStdString();

    // Groups of one look side by side make one fragment, not one per group.
    QByteArray groups = "{\\rtf1 ";
    for (int k = 0; k < 25000; ++k)
        groups += "{\\b ab}";
    groups += "}";
    readRtf(groups, doc);
    const auto g = runs(doc);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].text.size(), 50000);
    EXPECT_TRUE(g[0].bold);

    // A megabyte of paragraph marks before a word: a block each, the alignment of the word's.
    const int marks = 1024 * 1024 / 4;
    QByteArray pars = "{\\rtf1 " + QByteArray("\\par").repeated(marks) + "\\qc slovo\\par\\par}";
    readRtf(pars, doc);
    EXPECT_EQ(doc.blockCount(), marks + 1);
    EXPECT_EQ(doc.lastBlock().text(), "slovo");
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.firstBlock().next().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.characterCount(), marks + 6);
}
