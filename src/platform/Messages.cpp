/*
 * Routes a message to one of two replaceable functions, the first winning when both are set, and
 * falls back to a fixed answer when both are empty. They live in function-local statics, so they
 * exist at first use whatever the start-up order.
 */
#include "Messages.h"


namespace platform {
namespace {
MessageResponder& responder()
{
    static MessageResponder r;
    return r;
}
MessageResponder& vychozi()
{
    static MessageResponder r;
    return r;
}
} // namespace

QString messageText(const QString& text)
{
    QString t = text;
    // The pair goes first: otherwise its "\r" would become a second "\n".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void setMessageResponder(MessageResponder r) { responder() = std::move(r); }
void setDefaultMessageResponder(MessageResponder r) { vychozi() = std::move(r); }

MsgResult ShowMessage(MsgKind kind, const QString& text, MsgButtons buttons)
{
    if (responder())
        return responder()(MessageShown{kind, buttons, text});

    if (vychozi())
        return vychozi()(MessageShown{kind, buttons, text});
    // No window library: nobody to ask, so the answer is that of a box closed unanswered.
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
    }
    return MsgResult::Ok;
}

} // namespace platform
