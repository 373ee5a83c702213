/*
 * Builds the questions-and-answers window and puts it on screen. The two long texts are compiled
 * in; the constructor passes each to stranka, which makes a tab page holding one read-only memo
 * and hands back both. ZobrazFaq shows the window and brings it to the front, and showEvent
 * centres it when the program itself shows it. The texts name menus, tabs and behaviour of the
 * rest of the program, so a change there calls for a change here.
 */
#include "ui/Faq.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/Nastaveni.h"

namespace {

// Each question is one line, its answer the next, and an empty line parts the pairs. The adjacent
// literals are joined into one string, so a piece that breaks off between two words must end in a
// space, and only \n starts a new line in the window.
const char* const kDotazyUzivatelu =
    "Jak začnu stavět novou trasu?\n"
    "V menu \"Trasa\" zvolte \"Nová\". Na záložce \"Edit\" se objeví seznam startovních míst; "
    "začněte psát název místa a seznam se sám posune na první shodu. Kliknutím nebo klávesou "
    "Enter místo vyberete a stane se první kartou trasy. Položka \"NOVÉ MÍSTO\" založí "
    "místo, které v databázi ještě není.\n"
    "\n"
    "Jak trasu prodloužím?\n"
    "Za poslední kartou nabízí pás trasy místa, do kterých z posledního místa vede přímá cesta "
    "(má-li místo mnoho cest, nabídne je v seznamu). Klikněte na některé z nich. Cesta mezi "
    "kartami se nakreslí i s povrchem a značením.\n"
    "\n"
    "Jak nechám trasu vyhledat?\n"
    "Do pole hledání pod pásem trasy napište název cílového místa a stiskněte Enter. Program "
    "najde nejkratší spojení z posledního místa trasy po cestách, které povolíte v menu "
    "\"Trasa\" -> \"Nastavení\" na záložce \"Vyhledávání\", a připojí ho k trase.\n"
    "\n"
    "Proč vyhledávání nenašlo žádnou trasu?\n"
    "Buď k cílovému místu nevede žádná cesta, nebo jsou kritéria vyhledávání příliš přísná. "
    "Povolte v nastavení další druhy cest, například cesty s neznámým povrchem.\n"
    "\n"
    "Jak se vrátím o krok zpět?\n"
    "Žlutá šipka vlevo od nabídky dalších míst, nebo klávesa Delete, odebere poslední místo "
    "trasy.\n"
    "\n"
    "Jak se po pásu trasy pohybuji?\n"
    "Dlouhou trasu posunete tlačítky po stranách posuvníku pod pásem, tažením jezdce nebo "
    "klávesami šipka vlevo, šipka vpravo, Home a End.\n"
    "\n"
    "Co ukazuje profil trasy?\n"
    "Pod pásem je výškový profil celé trasy. Co v něm bude nakresleno (druh cesty, značení, "
    "typy a názvy míst, sklon), zvolíte v nastavení na záložce \"Zobrazení\".\n"
    "\n"
    "Jak změním oblast?\n"
    "V menu \"Oblast\" zvolte \"Otevřít oblast...\" a vyberte oblast ze seznamu. Chybí-li "
    "soubory oblasti, program vám řekne, odkud si je můžete stáhnout.\n"
    "\n"
    "Jak trasu uložím?\n"
    "V menu \"Trasa\" zvolte \"Uložit jako...\" a trasu pojmenujte. Uložené trasy dané oblasti "
    "najdete na záložce \"Trasy\"; kliknutím trasu otevřete.\n"
    "\n"
    "K čemu je deník?\n"
    "Do deníku si zapisujete projeté trasy: datum, ujeté kilometry, průměrnou rychlost "
    "a poznámku. Pojmenovanou trasu do něj přidáte z menu \"Trasa\" -> \"Přidat do "
    "deníku...\". Deník umí i souhrnnou statistiku a grafy.\n"
    "\n"
    "Jak trasu vytisknu?\n"
    "V menu \"Trasa\" -> \"Tisk\" vyberte profil, itinerář nebo statistiku trasy. Tisknout lze "
    "na tiskárnu i do souboru PDF.\n"
    "\n"
    "Proč se souřadnice zobrazují jinak, než jsem zvyklý?\n"
    "Tvar zápisu stupňů (stupně, minuty a vteřiny, desetinné minuty nebo desetinné stupně) "
    "i zápis záporných hodnot zvolíte v nastavení na záložce \"Formát stupňů\".";

// Laid out like the text above. The answer on renaming a place describes what UpravMisto sets off,
// and the one on adding a path describes the fields of the dialog FHrana, so keep them in step.
const char* const kDotazySpravcu =
    "Kde jsou uložena data oblasti?\n"
    "Každá oblast má ve složce programu vlastní složku se jménem oblasti. V ní leží soubor míst "
    "(přípona .uzl) a soubor cest (přípona .hrn); uložené trasy oblasti jsou ve stejné složce.\n"
    "\n"
    "Mohu si vytvořit vlastní oblast?\n"
    "Ano. \"Uživatelská oblast\" je určena pro vaše vlastní místa a cesty. Její soubory jsou "
    "textové, takže je lze i přenášet a porovnávat.\n"
    "\n"
    "Jak přidám nové místo?\n"
    "V seznamu startovních míst nebo v nabídce dalších míst zvolte \"NOVÉ MÍSTO\" a vyplňte "
    "název, typ místa, nadmořskou výšku a podle potřeby souřadnice, obrázek a textový popis.\n"
    "\n"
    "Jak přidám novou cestu?\n"
    "Volba \"NOVÉ MÍSTO\" za poslední kartou trasy založí nové místo spolu s cestou, která ho "
    "spojí s posledním místem trasy. Zadejte délku v km, druh cesty, až dvě značení "
    "a případně výškový tvar cesty. Existující cestu upravíte z místní nabídky její volby "
    "(pravé tlačítko myši).\n"
    "\n"
    "Co je výškový tvar cesty?\n"
    "Body mezi oběma konci cesty se vzdáleností od prvního místa a nadmořskou výškou. Profil "
    "trasy pak věrně ukáže stoupání a klesání i tam, kde cesta vede přes kopec.\n"
    "\n"
    "Kdy se změny v oblasti uloží?\n"
    "Příkazem \"Uložit oblast\" z menu \"Oblast\", a bez ptaní také při ukončení programu, "
    "pokud jste místa nebo cesty změnili.\n"
    "\n"
    "Co když se přejmenuje místo, které už je v uložených trasách?\n"
    "Program nové jméno přenese do cest, do otevřené trasy i do uložených tras oblasti.\n"
    "\n"
    "Jak zjistím, že jsou data oblasti v pořádku?\n"
    "Projděte seznam míst na záložce \"Místa\": místa bez souřadnic nebo s nepravděpodobnou "
    "výškou v něm snadno najdete, a na mapě oblasti uvidíte cesty, které nikam nevedou.";

// Pages appear in the order of the calls. The new page is made without a parent; addTab gives it
// to the tab widget, which then owns it, and the memo goes with its page.
QPlainTextEdit* stranka(QTabWidget* zalozky, QWidget*& list, const QString& nazev, const char* text)
{
    list = new QWidget;
    zalozky->addTab(list, nazev);
    auto* memo = new QPlainTextEdit(list);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The literals are read as UTF-8, which the Czech letters need; as plain text, the quotes and
    // the -> of menu paths appear as they stand.
    memo->setPlainText(QString::fromUtf8(text));
    // The memo fills its page at whatever size the page control gives the page.
    auto* vypln = new QVBoxLayout(list);
    vypln->setContentsMargins(0, 0, 0, 0);
    vypln->addWidget(memo);
    return memo;
}

} // namespace

TFFaq::TFFaq(QWidget* parent) : QWidget(parent)
{
    ui::NastavRamDialogu(this, QStringLiteral("Často kladené dotazy"), 423, 389);
    // Adds one flag and keeps the others. Qt hides a window whose flags change, so this belongs
    // before the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    PageControl1 = new QTabWidget(this);
    // Placed by hand at the same 423 by 389 as the frame above, so the two sizes have to change
    // together.
    PageControl1->setGeometry(0, 0, 423, 389);
    Memo1 = stranka(PageControl1, TabUzivatele, QStringLiteral("Dotazy uživatelů"), kDotazyUzivatelu);
    Memo2 = stranka(PageControl1, TabSpravci, QStringLiteral("Dotazy správců oblastí"), kDotazySpravcu);
    PageControl1->setCurrentIndex(0);
}

void TFFaq::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // centring then would undo the place the user moved it to.
    if (!e->spontaneous())
        ui::VycentrujNaObrazovce(this);
}

void ZobrazFaq()
{
    if (!FFaq)
        return;
    // On a window already visible show does nothing, so it is not centred again and keeps its
    // place; raise and activateWindow then bring it forward.
    FFaq->show();
    FFaq->raise();
    FFaq->activateWindow();
}
