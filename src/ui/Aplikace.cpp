/*
 * Sets up Qt's own texts in Czech and keeps exceptions thrown while an event is handled from
 * ending the program. PrekladQt installs two translators, Qt's qtbase_cs and a small built-in
 * table, for as long as it lives. Aplikace sends its events through dorucSHlasenimChyb, which
 * delivers them by Qt's own notify and shows a caught exception as an error message.
 */
#include "ui/Aplikace.h"

#include <QLibraryInfo>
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

} // namespace

PrekladQt::PrekladQt() : qt_(std::make_unique<QTranslator>()), doplnek_(std::make_unique<DoplnekPrekladuQt>())
{
    nacten_ = qt_->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (nacten_)
        QCoreApplication::installTranslator(qt_.get());
    // Qt asks the translator installed last first, so the table goes before qtbase_cs. It is
    // installed even when that file fails to load.
    QCoreApplication::installTranslator(doplnek_.get());
}

PrekladQt::~PrekladQt()
{
    QCoreApplication::removeTranslator(doplnek_.get());
    QCoreApplication::removeTranslator(qt_.get());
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
