/*
 * Exports the current route for OziExplorer under a name chosen in a save dialog. UlozOzi builds
 * that dialog once and hands out the same one afterwards, until ZapomenUlozOzi or the end of its
 * parent removes it. MExportdoOziClick repeats the choice until the name is settled, and only then
 * is anything written.
 */
#include "output/okna/Ozi.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "output/Ozi.h"
#include "planning/Trasa.h"
#include "platform/Messages.h"
#include "ui/Panel.h"

namespace {

// Becomes null by itself when Qt deletes the dialog with its parent, so UlozOzi then builds a new
// one instead of using a dangling pointer.
QPointer<QFileDialog> dialog;

} // namespace

QFileDialog* UlozOzi(QWidget* rodic)
{
    // The parent counts only in the call that creates the dialog; later calls ignore it.
    if (!dialog) {
        dialog = new QFileDialog(rodic ? rodic : static_cast<QWidget*>(form1));
        dialog->setWindowTitle(QStringLiteral("Export do OziExploreru"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // The program asks about an existing file itself, with Yes, No and Cancel.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        const QString trasa = QStringLiteral("OziExplorer Track (*.plt)");
        const QString body = QStringLiteral("OziExplorer Waypoints (*.wpt)");
        dialog->setNameFilters({trasa, body});
        dialog->selectNameFilter(trasa);
        // A name typed without an extension gets that of the chosen file type.
        dialog->setDefaultSuffix(QStringLiteral("plt"));
        QFileDialog* d = dialog;
        // The dialog is both sender and context, so the connection ends with it and the captured
        // pointer cannot outlive it.
        QObject::connect(d, &QFileDialog::filterSelected, d, [d, body](const QString& filtr) {
            d->setDefaultSuffix(filtr == body ? QStringLiteral("wpt") : QStringLiteral("plt"));
        });
    }
    return dialog;
}

void ZapomenUlozOzi()
{
    // Deleting is harmless when the parent has already taken the dialog along, since the pointer
    // is then null.
    delete dialog.data();
    dialog = nullptr;
}

void MExportdoOziClick()
{
    if (PocetBoduTrasy() < 2) {
        platform::Informace(QStringLiteral("Není vytvořena nebo otevřena žádná trasa."));
        return;
    }
    QFileDialog* d = UlozOzi();
    d->selectFile(QString());
    QString soubor;
    for (;;) {
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
            return;
        soubor = d->selectedFiles().constFirst();
        if (!QFileInfo::exists(soubor))
            break;
        // Yes goes on to the write, No offers the dialog again with this name filled in, and any
        // other answer abandons the export.
        const platform::MsgResult odpoved = platform::DotazAnoNeStorno(
            QStringLiteral("Přejete si soubor \"") + soubor + QStringLiteral("\" skutečně přepsat?"));
        if (odpoved == platform::MsgResult::Yes)
            break;
        if (odpoved != platform::MsgResult::No)
            return;
        d->selectFile(soubor);
    }
    // The chosen file type is not passed on; it has its effect only through the suffix of the
    // name.
    ZapisOzi(soubor);
}
