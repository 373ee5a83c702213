#include "platform/RtfReader.h"

#include "platform/Cp1250.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

constexpr int DefaultHalfPoints = 24;

// How a character looks.
struct Look {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = DefaultHalfPoints;

    bool operator==(const Look&) const = default;
};

struct State {
    Look look;
    int ucSkip = 1;    // characters that stand in for a \uN character
    bool skip = false; // inside a destination we do not show
};

// Text of one look, ending at `end` in the reader's text.
struct Run {
    Look look;
    qsizetype end;
};

// A paragraph owns the runs from `firstRun` to the next paragraph's first run. The first
// paragraph is the document's own block, whose format is touched only when it is aligned.
struct Paragraph {
    std::size_t firstRun;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool aligned = false;
};

// The upper half of code page 1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QTextCharFormat charFormat(const Look& look)
{
    QTextCharFormat f;
    f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(look.italic);
    f.setFontUnderline(look.underline);
    f.setFontPointSize(look.halfPoints / 2.0);
    return f;
}

// Destinations whose text is no part of the document.
bool skippedDestination(const QByteArray& word)
{
    static const char* const names[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl",
        "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst",
        "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
        "colorschememapping", "datastore", "latentstyles", "pgdsctbl", "revtbl", "filetbl",
        "shp", "nonshppict", "bkmkstart", "bkmkend", "template", "docvar", "mmathPr"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return word == n; });
}

// The whole input is read into plain runs and paragraphs first; the document is then built
// once, in one edit block. Outside an edit block every insertion lays out its whole paragraph
// again to place the cursor, which is quadratic in a paragraph's format changes.
class Reader {
public:
    explicit Reader(const QByteArray& rtf) : in_(rtf) { paragraphs_.push_back({0}); }

    void run()
    {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                flush();
                pendingSkip_ = 0;
                if (int(stack_.size()) < MaxRtfDepth)
                    stack_.push_back(state_);
                else
                    ++overflow_;
                break;
            case '}':
                flush();
                pendingSkip_ = 0;
                if (overflow_ > 0)
                    --overflow_;
                else if (!stack_.empty()) {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;
            default:
                if (uchar(c) < 0x20 && c != '\t')
                    break;
                character(QChar(uchar(c) < 0x80 ? char16_t(uchar(c)) : byteChar(uchar(c))));
                break;
            }
        }
        flush();
    }

    void build(QTextDocument& document) const
    {
        document.clear();
        // The viewer shows what was read; a history of undoing its making would only hold
        // a second copy of it.
        const bool undo = document.isUndoRedoEnabled();
        document.setUndoRedoEnabled(false);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        qsizetype from = 0;
        for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
            const Paragraph& par = paragraphs_[p];
            if (p > 0) {
                QTextBlockFormat f;
                f.setAlignment(par.alignment);
                cursor.insertBlock(f);
            } else if (par.aligned) {
                QTextBlockFormat f = cursor.blockFormat();
                f.setAlignment(par.alignment);
                cursor.setBlockFormat(f);
            }
            const std::size_t end = p + 1 < paragraphs_.size() ? paragraphs_[p + 1].firstRun : runs_.size();
            for (std::size_t r = par.firstRun; r < end; ++r) {
                cursor.insertText(text_.sliced(from, runs_[r].end - from), charFormat(runs_[r].look));
                from = runs_[r].end;
            }
        }
        cursor.endEditBlock();
        document.setUndoRedoEnabled(undo);
    }

private:
    char16_t byteChar(uchar b) const
    {
        if (b < 0x80)
            return b;
        if (codePage_ == 1252)
            return b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b);
        const char raw = char(b);
        const QString s = fromCp1250(&raw, 1);
        return s.isEmpty() ? u'?' : s.at(0).unicode();
    }

    // One character of the text; a character standing in for the last \uN is dropped.
    void character(QChar ch)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (state_.skip)
            return;
        if (state_.look != shown_)
            flush();
        text_ += ch;
    }

    void control()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            symbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
            if (digits < 10)
                param = param * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        hasParam = digits > 0;
        if (negative)
            param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        controlWord(word, hasParam, int(std::clamp<long long>(param, -2147483647LL, 2147483647LL)));
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void symbol(char c)
    {
        switch (c) {
        case '\'': {
            // Two hex digits; a cut escape is dropped with what it has.
            int b = 0, n = 0;
            while (n < 2 && pos_ < in_.size() && hexDigit(in_[pos_]) >= 0) {
                b = b * 16 + hexDigit(in_[pos_++]);
                ++n;
            }
            if (n == 2)
                character(QChar(byteChar(uchar(b))));
            break;
        }
        case '\\':
        case '{':
        case '}':
            character(QChar(char16_t(c)));
            break;
        case '~':
            character(QChar(char16_t(0x00A0)));
            break;
        case '_':
            character(QChar(char16_t(0x2011)));
            break;
        case '*':
            // An optional destination: a reader that does not know it skips it.
            state_.skip = true;
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            // \- (optional hyphen), \| and the rest show nothing; each still stands in for
            // one skipped character after \uN.
            if (pendingSkip_ > 0)
                --pendingSkip_;
            break;
        }
    }

    void controlWord(const QByteArray& w, bool hasParam, int param)
    {
        const bool on = !hasParam || param != 0;
        if (w == "par") {
            paragraph();
        } else if (w == "line") {
            character(QChar(QChar::LineSeparator));
        } else if (w == "tab") {
            character(QChar(u'\t'));
        } else if (w == "b") {
            state_.look.bold = on;
        } else if (w == "i") {
            state_.look.italic = on;
        } else if (w == "ul") {
            state_.look.underline = on;
        } else if (w == "ulnone") {
            state_.look.underline = false;
        } else if (w == "fs") {
            state_.look.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : DefaultHalfPoints;
        } else if (w == "plain") {
            state_.look = Look{};
        } else if (w == "uc") {
            state_.ucSkip = hasParam ? std::clamp(param, 0, 10) : 1;
        } else if (w == "u") {
            if (hasParam) {
                const int unit = param < 0 ? param + 65536 : param;
                character(QChar(char16_t(unit & 0xFFFF)));
            }
            pendingSkip_ = state_.ucSkip;
        } else if (w == "ansicpg") {
            if (hasParam)
                codePage_ = param;
        } else if (w == "bin") {
            // Binary data follows; its bytes may hold braces, so they are passed over whole.
            if (hasParam && param > 0)
                pos_ = std::min<qsizetype>(in_.size(), pos_ + param);
        } else if (w == "pard") {
            alignment(Qt::AlignLeft);
        } else if (w == "ql") {
            alignment(Qt::AlignLeft);
        } else if (w == "qr") {
            alignment(Qt::AlignRight);
        } else if (w == "qc") {
            alignment(Qt::AlignHCenter);
        } else if (w == "qj") {
            alignment(Qt::AlignJustify);
        } else if (w == "emdash") {
            character(QChar(char16_t(0x2014)));
        } else if (w == "endash") {
            character(QChar(char16_t(0x2013)));
        } else if (w == "bullet") {
            character(QChar(char16_t(0x2022)));
        } else if (w == "lquote") {
            character(QChar(char16_t(0x2018)));
        } else if (w == "rquote") {
            character(QChar(char16_t(0x2019)));
        } else if (w == "ldblquote") {
            character(QChar(char16_t(0x201C)));
        } else if (w == "rdblquote") {
            character(QChar(char16_t(0x201D)));
        } else if (skippedDestination(w)) {
            state_.skip = true;
        } else if (pendingSkip_ > 0) {
            --pendingSkip_;
        }
    }

    void alignment(Qt::Alignment a)
    {
        if (state_.skip)
            return;
        align_ = a;
        if (pendingBlocks_ == 0) {
            paragraphs_.back().alignment = a;
            paragraphs_.back().aligned = true;
        }
    }

    void paragraph()
    {
        if (state_.skip)
            return;
        flush();
        ++pendingBlocks_;
    }

    // Ends the text typed in one look. Paragraphs ended since the last text are made only now,
    // so that paragraph marks with no text after them add nothing, and they take the alignment
    // in force when their text comes.
    void flush()
    {
        if (text_.size() == shownFrom_) {
            shown_ = state_.look;
            return;
        }
        for (; pendingBlocks_ > 0; --pendingBlocks_)
            paragraphs_.push_back({runs_.size(), align_, true});
        // Text in the look of the run before it, as after a closed group, extends that run.
        if (runs_.size() > paragraphs_.back().firstRun && runs_.back().look == shown_)
            runs_.back().end = text_.size();
        else
            runs_.push_back({shown_, text_.size()});
        shownFrom_ = text_.size();
        shown_ = state_.look;
    }

private:
    const QByteArray& in_;
    qsizetype pos_ = 0;
    State state_;
    Look shown_;               // the look the text after `shownFrom_` was typed in
    QString text_;             // every character shown, in order
    qsizetype shownFrom_ = 0;  // where the text not yet in a run begins
    std::vector<Run> runs_;
    std::vector<Paragraph> paragraphs_;
    std::vector<State> stack_;
    int overflow_ = 0;         // groups opened beyond the depth kept
    int pendingSkip_ = 0;
    qsizetype pendingBlocks_ = 0; // paragraphs ended whose successor has no text yet
    int codePage_ = 1250;
    Qt::Alignment align_ = Qt::AlignLeft;
};

} // namespace

void readRtf(const QByteArray& rtf, QTextDocument& document)
{
    Reader reader(rtf);
    reader.run();
    reader.build(document);
}

} // namespace platform
