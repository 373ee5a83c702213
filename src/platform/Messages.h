#pragma once
// The one message layer of the program: information, questions, warnings and errors, with
// Czech buttons. Tests answer it through a scripted responder instead of a real box.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

enum class MsgKind { Information, Confirmation, Warning, Error };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

struct MessageShown {
    MsgKind kind;
    MsgButtons buttons;
    QString text; // as the program composed it, "\r" breaking lines
};

// A text with "\r" line breaks turned into what a box shows.
QString messageText(const QString& text);

MsgResult ShowMessage(MsgKind kind, const QString& text, MsgButtons buttons);
inline void Informace(const QString& text) { ShowMessage(MsgKind::Information, text, MsgButtons::Ok); }
inline void Varovani(const QString& text) { ShowMessage(MsgKind::Warning, text, MsgButtons::Ok); }
inline void ChybovaZprava(const QString& text) { ShowMessage(MsgKind::Error, text, MsgButtons::Ok); }
inline MsgResult DotazAnoNe(const QString& text) { return ShowMessage(MsgKind::Confirmation, text, MsgButtons::YesNo); }
inline MsgResult DotazAnoNeStorno(const QString& text) { return ShowMessage(MsgKind::Confirmation, text, MsgButtons::YesNoCancel); }

// While set, boxes are not shown: the responder answers and sees what would have been shown.
using MessageResponder = std::function<MsgResult(const MessageShown&)>;
void setMessageResponder(MessageResponder responder);
// What answers when no responder is set: the window library's boxes (platform/okna/MessageBox).
// With neither, a message is not shown and the answer is that of a box closed unanswered.
void setDefaultMessageResponder(MessageResponder responder);

} // namespace platform
