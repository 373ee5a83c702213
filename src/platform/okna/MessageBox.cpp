/*
 * Shows a message of the program as a modal QMessageBox with Czech button texts and turns the
 * button pressed into a MsgResult. InstalujMessageBox hands ukazBox to the message layer as its
 * default responder, so the layer reaches the screen through that one function.
 */
#include "platform/okna/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Messages.h"

namespace platform {
namespace {

MsgResult ukazBox(const MessageShown& m)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationName().isEmpty() ? QStringLiteral("Brindel") : QApplication::applicationName());
    box.setText(messageText(m.text));
    switch (m.kind) {
    case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case MsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    }
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (m.buttons == MsgButtons::Ok) {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    } else {
        yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        if (m.buttons == MsgButtons::YesNoCancel)
            cancel = box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
    }
    // Enter answers OK or Ano. Esc and closing the window answer Storno where there is one,
    // otherwise Ne.
    box.setDefaultButton(ok ? ok : yes);
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    box.exec();
    const auto* clicked = box.clickedButton();
    // Buttons not added stay null, and clickedButton() may be null too: without the second test,
    // an OK box with no clicked button would return Yes.
    if (clicked == yes && yes)
        return MsgResult::Yes;
    if (clicked == no && no)
        return MsgResult::No;
    if (cancel && (clicked == cancel || !clicked))
        return MsgResult::Cancel;
    // A question left without a clicked button counts as refused, so it cannot fall through to Ok.
    if (!ok && !clicked)
        return MsgResult::No;
    return MsgResult::Ok;
}

} // namespace

void InstalujMessageBox() { setDefaultMessageResponder(ukazBox); }

} // namespace platform
