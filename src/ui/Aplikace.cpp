#include "ui/Aplikace.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <cstring>

#include "platform/Error.h"
#include "platform/Messages.h"
#include "ui/Hlidej.h"

namespace {

// Texts of Qt's file and print dialogs that Qt's Czech translation leaves in English.
class DoplnekPrekladuQt : public QTranslator {
public:
    QString translate(const char* kontext, const char* text, const char*, int) const override
    {
        struct Preklad {
            const char* kontext;
            const char* text;
            const char* cesky;
        };
        static const Preklad preklady[] = {
            {"QAbstractFileIconProvider", "Drive", "Jednotka"},
            {"QAbstractFileIconProvider", "Folder", "Složka"},
            {"QPrintSettingsOutput", "Double Sided Printing", "Oboustranný tisk"},
            {"QPrintSettingsOutput", "Off", "Vypnuto"},
            {"QPrintSettingsOutput", "Long side binding", "Vazba na delší straně"},
            {"QPrintSettingsOutput", "Short side binding", "Vazba na kratší straně"},
            {"QPrintSettingsOutput", "Pages", "Strany"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Zadejte strany nebo rozsahy oddělené čárkami. Rozsah tvoří dvě čísla spojená pomlčkou, "
             "např. 3,5-7,9 vytiskne strany 3, 5, 6, 7 a 9."},
        };
        // Both context and text must match exactly: "Off" is translated only for
        // QPrintSettingsOutput. The null string returned otherwise lets Qt ask the next
        // translator.
        if (!kontext || !text)
            return QString();
        for (const Preklad& p : preklady)
            if (std::strcmp(kontext, p.kontext) == 0 && std::strcmp(text, p.text) == 0)
                return QString::fromUtf8(p.cesky);
        return QString();
    }
    // No file is loaded into this translator, so the base class would report it as empty.
    bool isEmpty() const override { return false; }
};

// Qt's file list writes the size and date columns in the system's locale, not in the
// program's: on a system in English or C the dates read "1 Jan 2027".
class PopisSouboru : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* volba, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(volba, index);
        const auto* model = qobject_cast<const QFileSystemModel*>(index.model());
        if (!model)
            return;
        // The columns of QFileSystemModel: name, size, type, date modified.
        if (index.column() == 1 && !model->isDir(index))
            volba->text = QLocale().formattedDataSize(model->size(index));
        else if (index.column() == 3)
            volba->text = QLocale().toString(model->lastModified(index), QLocale::ShortFormat);
    }
};

// Gives every file dialog the program's locale as it is shown: only then are its views sure
// to exist, for a dialog that uses Qt's own widgets and not the system's dialog.
class DatumySouboru : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Show) {
            if (auto* d = qobject_cast<QFileDialog*>(objekt);
                d && d->itemDelegate() && !dynamic_cast<PopisSouboru*>(d->itemDelegate()))
                d->setItemDelegate(new PopisSouboru(d));
        }
        return false;
    }
};

} // namespace

PrekladQt::PrekladQt()
    : qt_(std::make_unique<QTranslator>()), doplnek_(std::make_unique<DoplnekPrekladuQt>()),
      datumySouboru_(std::make_unique<DatumySouboru>())
{
    // Set before any window is made: a widget takes the default locale when it is made.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    nacten_ = qt_->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (nacten_)
        QCoreApplication::installTranslator(qt_.get());
    QCoreApplication::installTranslator(doplnek_.get());
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(datumySouboru_.get());
}

PrekladQt::~PrekladQt()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(datumySouboru_.get());
    QCoreApplication::removeTranslator(doplnek_.get());
    QCoreApplication::removeTranslator(qt_.get());
    QLocale::setDefault(puvodniLokalizace_);
}

Aplikace::Aplikace(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplikace::notify(QObject* receiver, QEvent* event)
{
    return dorucSHlasenimChyb(receiver, event);
}

bool Aplikace::dorucSHlasenimChyb(QObject* receiver, QEvent* event)
{
    auto* app = static_cast<QApplication*>(QCoreApplication::instance());
    try {
        // The qualified call bypasses the virtual notify, which would otherwise come back here
        // without end.
        return app->QApplication::notify(receiver, event);
    } catch (const platform::BrindelError& e) {
        platform::ChybovaZprava(e.message());
    } catch (const std::exception& e) {
        // Not one of the program's own errors, but ending the program over it would lose
        // the user's unsaved work.
        platform::ChybovaZprava(ui::TextCiziChyby(e));
    }
    // After a reported exception the event counts as not handled, and the event loop goes on.
    return false;
}
