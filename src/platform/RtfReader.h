#pragma once
// A small reader of the rich text that word processors save: paragraphs, bold, italic,
// underline, font size, alignment, and the characters in the file's code page or as Unicode.
// Tables, pictures, fonts, colours and styles are skipped. Any bytes are read without harm:
// unbalanced braces and deep nesting only lose formatting.
#include <QByteArray>

class QTextDocument;

namespace platform {

// Nesting beyond this many groups keeps the state of the deepest kept group.
inline constexpr int MaxRtfDepth = 200;

// Replaces the document's content with the rich text in `rtf`.
void readRtf(const QByteArray& rtf, QTextDocument& document);

} // namespace platform
