// Pictures of the windows, to look at them by eye: the route strip with a sample route and
// with the list of next places, the main window with a choice under the mouse, the path, the
// connected-place and the shape dialogs, the route dialog in its three modes over the shipped
// Beskydy routes with a name edited in place, the route menu, the settings dialog's pages,
// the About box, the help and the legend's two pages, the diary tab with a season of rides,
// the diary entry dialog adding and editing a ride with its text in each viewer and its date's
// calendar, the diary statistics' two pages, and the Beskydy map with a shipped route: fitted
// to the route, zoomed in to where names and elevations show, with the popup over a crossing,
// and printed (mapa-tisk.pdf; pdftoppm -png turns it into a picture). BRINDEL_SNIMKY names the
// folder they are written to:
//
//     BRINDEL_SNIMKY=/tmp/snimky build-test/brindel-snimky
//
// The windows run on the offscreen platform unless QT_QPA_PLATFORM says otherwise, with
// settings of their own, so the user's settings stay as they are.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QHash>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "database/Model.h"
#include "diary/okna/Denik.h"
#include "diary/okna/DenikStat.h"
#include "diary/okna/DenikZaznam.h"
#include "database/SouborIni.h"
#include "map/Mapa.h"
#include "map/okna/MapaOkno.h"
#include "map/okna/Vysvetlivky.h"
#include "planning/TrasaSoub.h"
#include "planning/Trasa.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/okna/ImageBox.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Aplikace.h"
#include "ui/Faq.h"
#include "ui/Nastaveni.h"
#include "ui/NovaHrana.h"
#include "ui/Panel.h"
#include "ui/Panel2.h"
#include "ui/Tvar.h"

namespace {

QString cil;
int chyby = 0;

void uloz(QWidget& okno, const QString& soubor, const QRect& vyrez = QRect())
{
    QApplication::processEvents();
    const QString cesta = cil + QLatin1Char('/') + soubor;
    if ((vyrez.isNull() ? okno.grab() : okno.grab(vyrez)).save(cesta)) {
        std::printf("%s\n", qPrintable(cesta));
    } else {
        std::fprintf(stderr, "brindel-snimky: %s cannot be written\n", qPrintable(cesta));
        ++chyby;
    }
}

TUzel& misto(const QString& nazev, const QString& vyska, int typ = 1)
{
    TUzel u;
    u.Nazev = nazev;
    u.Vyska = vyska;
    u.Typ = std::uint8_t(typ);
    Uzly.push_back(u);
    SitZmenena();
    return Uzly.back();
}

THrana& cesta(const QString& a, const QString& b, const QString& delka)
{
    THrana h;
    h.Uzel1 = a;
    h.Uzel2 = b;
    h.Delka = delka;
    Hrany.push_back(h);
    SitZmenena();
    return Hrany.back();
}

// A main window of its own for each picture, on an empty network and route.
void sOknem(const std::function<void(Tform1&)>& kresli)
{
    VymazDatabazi();
    JmenoOblasti = QStringLiteral("Ukázka");
    auto okno = std::make_unique<Tform1>();
    form1 = okno.get();
    NovaTrasa();
    okno->show();
    kresli(*okno);
    form1 = nullptr;
    okno.reset();
    BodyTrasy.clear();
    JmenoTrasy.clear();
    PrvniZobrazeny = 1;
    VymazDatabazi();
}

void trasa(const QStringList& body)
{
    for (const QString& b : body)
        PridejBod(b);
    PrvniZobrazeny = KoncovaPozice();
    PrekresliTrasu();
}

void pasUkazka(Tform1& okno)
{
    misto(QStringLiteral("Brno"), "230", 1).Pozn = QStringLiteral("hlavní nádraží");
    misto(QStringLiteral("Bystrc"), "260", 2).Obr = QStringLiteral("x.jpg");
    misto(QStringLiteral("Veverská Bítýška"), "255", 3).Text = QStringLiteral("v.txt");
    misto(QStringLiteral("Hrad Veveří a okolní lesy přehrady"), "300", 4);
    misto(QStringLiteral("Tišnov"), "260", 5);
    misto(QStringLiteral("Kuřim"), "280", 6);
    cesta(QStringLiteral("Brno"), QStringLiteral("Bystrc"), QStringLiteral("8.5")).Znaceni = 1;
    THrana& h = cesta(QStringLiteral("Bystrc"), QStringLiteral("Veverská Bítýška"), QStringLiteral("11"));
    h.Cesta = 2;
    h.Pozn = QStringLiteral("po silnici podél přehrady");
    cesta(QStringLiteral("Veverská Bítýška"), QStringLiteral("Hrad Veveří a okolní lesy přehrady"), QStringLiteral("4")).Znaceni2 = 3;
    cesta(QStringLiteral("Veverská Bítýška"), QStringLiteral("Tišnov"), QStringLiteral("9.2")).Cesta = 1;
    cesta(QStringLiteral("Kuřim"), QStringLiteral("Veverská Bítýška"), QStringLiteral("12"));
    PrvniZobrazeny = 1;
    for (const char* b : {"Brno", "Bystrc", "Veverská Bítýška"})
        PridejBod(QString::fromUtf8(b));
    PrekresliTrasu();
    // The search combo lies on the window, over the strip.
    uloz(okno, QStringLiteral("pas.png"), okno.Trasa->geometry());
}

void pasSeznam(Tform1& okno)
{
    QStringList body;
    for (int i = 1; i <= 9; ++i) {
        misto(QStringLiteral("P%1").arg(i), QString::number(200 + 10 * i));
        if (i > 1)
            cesta(QStringLiteral("P%1").arg(i - 1), QStringLiteral("P%1").arg(i), QStringLiteral("1.5"));
        body << QStringLiteral("P%1").arg(i);
    }
    for (int i = 0; i < 7; ++i) {
        misto(QStringLiteral("Odbočka %1").arg(i), QString::number(250 - 7 * i), i + 2);
        cesta(QStringLiteral("P9"), QStringLiteral("Odbočka %1").arg(i), QStringLiteral("2.%1").arg(i));
    }
    trasa(body);
    NastavListu();
    uloz(okno, QStringLiteral("pas-seznam.png"), QRect(0, 0, okno.W(), 270));
}

// A route Brno - Kuřim - Tišnov with the mouse over the choice "Hrad".
void hlavniOkno(Tform1& okno)
{
    for (const char* m : {"Brno", "Tišnov", "Kuřim", "Blansko", "Hrad"})
        misto(QString::fromUtf8(m), "250");
    cesta(QStringLiteral("Brno"), QStringLiteral("Tišnov"), QStringLiteral("24"));
    cesta(QStringLiteral("Brno"), QStringLiteral("Kuřim"), QStringLiteral("12"));
    cesta(QStringLiteral("Kuřim"), QStringLiteral("Tišnov"), QStringLiteral("10"));
    cesta(QStringLiteral("Brno"), QStringLiteral("Blansko"), QStringLiteral("20"));
    cesta(QStringLiteral("Tišnov"), QStringLiteral("Hrad"), QStringLiteral("7"));
    cesta(QStringLiteral("Kuřim"), QStringLiteral("Hrad"), QStringLiteral("30"));
    trasa({QStringLiteral("Brno"), QStringLiteral("Kuřim"), QStringLiteral("Tišnov")});
    for (int i = 1; i <= PocetVoleb; ++i) {
        if (PamVolby[std::size_t(i)].Nazev != QLatin1String("Hrad"))
            continue;
        const TObdelnik& r = PamVolby[std::size_t(i)].Obdelnik;
        const QPointF p((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0);
        QMouseEvent pohyb(QEvent::MouseMove, p, okno.ImTrasa->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(okno.ImTrasa, &pohyb);
    }
    uloz(okno, QStringLiteral("okno.png"));
}

// The path between two places and a new place joined to the route's last one, filled in.
void dialogySite(Tform1&)
{
    misto(QStringLiteral("Rozcestí pod Hradem"), "512");
    VybranyUzel = &misto(QStringLiteral("Hrad"), "610", 12);
    VybranyUzel->Pozn = QStringLiteral("prohlídky v létě");
    PridejBod(QStringLiteral("Hrad"));

    TFHrana h;
    h.setWindowTitle(QStringLiteral("Nová cesta"));
    h.Uzel1 = QStringLiteral("Hrad");
    h.Uzel2 = QStringLiteral("Rozcestí pod Hradem");
    h.EDelka->setText(QStringLiteral("2.35"));
    h.CCesta->setCurrentIndex(2);
    h.CZnaceni1->setCurrentIndex(10);
    h.CZnaceni2->setCurrentIndex(1);
    h.HPozn->setText(QStringLiteral("prudce dolů"));
    h.show();
    uloz(h, QStringLiteral("hrana.png"));

    TFUzelHrana u;
    u.setWindowTitle(QStringLiteral("Nové navazující místo"));
    u.Uzel1 = QStringLiteral("Hrad");
    u.CNazev->setEditText(QStringLiteral("Vyhlídka nad řekou"));
    u.SVyska->setText(QStringLiteral("455"));
    u.CTyp->setCurrentIndex(2);
    u.UPozn->setText(QStringLiteral("lavička"));
    u.EObr->setText(QStringLiteral(".\\obr\\vyhlidka.jpg"));
    u.EDelka->setText(QStringLiteral("1.2"));
    u.CZnaceni2->setCurrentIndex(3);
    u.show();
    uloz(u, QStringLiteral("uzelhrana.png"));

    TFTvar t;
    t.Upozorneni->setText(QStringLiteral("\"Vzdálenost\" je myšlena od místa \"Hrad\" !!! "
                                         "Jenotlivé vzdálenosti je nutno zadat vzestupně !!!"));
    t.Edit1->setText(QStringLiteral("0.50"));
    t.SpinEdit1->setValue(640);
    t.show();
    uloz(t, QStringLiteral("tvar.png"));
}

// The route dialog over a copy of the shipped Beskydy routes, so that the rename in place
// leaves the shipped file as it is; then the route menu.
void dialogTras(Tform1& okno)
{
    const QString dodane = platform::AdresarProgramu() + QStringLiteral("Beskydy/Beskydy.Trs");
    QTemporaryDir slozka(QDir::tempPath() + "/brindel-snimky-XXXXXX");
    if (!QDir().mkpath(slozka.path() + QStringLiteral("/Beskydy"))
        || !QFile::copy(dodane, slozka.path() + QStringLiteral("/Beskydy/Beskydy.Trs"))) {
        std::fprintf(stderr, "brindel-snimky: %s cannot be copied\n", qPrintable(dodane));
        ++chyby;
        return;
    }
    platform::setProgramFolderOverride(slozka.path() + QLatin1Char('/'));
    const QString oblast = JmenoOblasti;
    JmenoOblasti = QStringLiteral("Beskydy");

    TFTrasa d(&okno);
    const auto ukaz = [&](RezimTrasy rezim, const QString& soubor, const std::function<void()>& vyplnit) {
        d.NastavRezim(rezim);
        d.FormShow();
        d.show();
        vyplnit();
        uloz(d, soubor);
        d.hide();
    };
    ukaz(RezimTrasy::Otevrit, QStringLiteral("trasa-otevrit.png"), [&] { d.ListSoub->setCurrentRow(1); });
    ukaz(RezimTrasy::Ulozit, QStringLiteral("trasa-ulozit.png"), [&] {
        d.EPozn->setText(QStringLiteral("Po hřebeni od Pusteven"));
        d.ENazev->setText(QStringLiteral("Moje trasa"));
    });
    ukaz(RezimTrasy::Smazat, QStringLiteral("trasa-smazat.png"), [&] { d.ListSoub->setCurrentRow(2); });
    ukaz(RezimTrasy::Otevrit, QStringLiteral("trasa-prejmenovat.png"), [&] {
        QListWidgetItem* polozka = d.ListSoub->item(0);
        d.ListSoub->setCurrentItem(polozka);
        d.ListSoub->editItem(polozka);
        QApplication::processEvents();
        if (auto* editor = d.ListSoub->viewport()->findChild<QLineEdit*>())
            editor->setText(QStringLiteral("Radhošť a Pustevny"));
    });

    JmenoOblasti = oblast;
    platform::setProgramFolderOverride(QString());

    okno.OtevriNabidku(okno.MTrasa, okno.PopTrasa);
    QApplication::processEvents();
    uloz(*okno.PopTrasa, QStringLiteral("menu-trasa.png"));
    okno.PopTrasa->hide();
}

// A season of rides in the diary tab, the entry dialog adding the current route and editing
// a ride with its text, then the statistics' two pages.
void denik(Tform1& okno)
{
    QTemporaryDir slozka(QDir::tempPath() + "/brindel-snimky-XXXXXX");
    const QString dodane = platform::AdresarProgramu() + QStringLiteral("Beskydy/Beskydy.Trs");
    QDir().mkpath(slozka.path() + QStringLiteral("/Beskydy"));
    QDir().mkpath(slozka.path() + QStringLiteral("/Texty"));
    QFile::copy(dodane, slozka.path() + QStringLiteral("/Beskydy/Beskydy.Trs"));
    {
        QFile text(slozka.path() + QStringLiteral("/Texty/radhost.txt"));
        if (text.open(QIODevice::WriteOnly))
            text.write("Na Radhošti foukal ledový vítr, na Pustevnách čaj s citronem.\n\n"
                       "Sjezd do Trojanovic po mokrém asfaltu opatrně, žluťoučký kůň úpěl ďábelské ódy.");
    }
    for (const auto& [jmeno, obsah] : {std::pair<const char*, const char*>{
             "Texty/lysa.rtf", "{\\rtf1\\ansi\\ansicpg1250 {\\b Lys\\'e1 hora} za de\\'9at\\'ec\\par "
                               "Stoup\\'e1n\\'ed od Krasn\\'e9ho, {\\i bl\\'e1to v lese}.\\par }"},
                                       {"Texty/smedava.htm",
                                        "<html><body><h3>Smědava</h3><p>Po <b>Jizerské magistrále</b> "
                                        "k&nbsp;Jizerce.</p><ul><li>35 km</li><li>16,8 km/h</li></ul></body></html>"}}) {
        QFile f(slozka.path() + QLatin1Char('/') + QString::fromUtf8(jmeno));
        if (f.open(QIODevice::WriteOnly))
            f.write(obsah);
    }
    platform::setProgramFolderOverride(slozka.path() + QLatin1Char('/'));
    const QString oblast = JmenoOblasti;
    JmenoOblasti = QStringLiteral("Beskydy");

    const char* jizdy[][8] = {
        {"12.3.2005", "Beskydy", "Radhošť a Pustevny", "42.50", "18.2", "ano", "první jarní vyjížďka", ".\\Texty\\radhost.txt"},
        {"2.4.2005", "Beskydy", "Okolo Lysé hory", "61.20", "19.5", "ne", "bláto v lese", ""},
        {"17.4.2005", "Jizerky", "Smědava", "35.00", "16.8", "ne", "", ""},
        {"1.5.2005", "Beskydy", "Pustevny", "28.75", "15.1", "ne", "s dětmi", ""},
        {"21.5.2005", "Brno", "Přehrada a Veveří", "54.30", "21.4", "ne", "", ""},
        {"11.6.2005", "Beskydy", "Hřebenovka", "88.10", "17.9", "ne", "celý den, bouřka u Kněhyně", ""},
        {"3.7.2005", "Tatry", "Štrbské pleso", "47.60", "14.2", "ne", "dovolená", ""},
        {"5.7.2005", "Tatry", "Popradské pleso", "39.90", "13.8", "ne", "", ""},
        {"14.8.2005", "Beskydy", "Radhošť a Pustevny", "44.00", "19.0", "ne", "rekord na Pustevny", ""},
        {"10.9.2005", "Jizerky", "Jizerka a Bukovec", "52.40", "18.6", "ne", "", ""},
        {"2.10.2005", "Beskydy", "Okolo Lysé hory", "60.80", "20.1", "ne", "podzimní barvy", ""},
        {"6.5.2006", "Beskydy", "Pustevny", "30.10", "16.0", "ne", "nová sezóna", ""},
    };
    for (const auto& j : jizdy) {
        QStringList radek;
        for (const char* t : j)
            radek << QString::fromUtf8(t);
        PridejRadekDeniku(radek);
    }
    ZobrazJmenoDeniku();
    okno.PrepniZalozku(okno.LDenik);
    uloz(okno, QStringLiteral("denik.png"));

    TFDenik* d = OknoZaznamuDeniku();
    d->setWindowTitle(QStringLiteral("Přidání záznamu do deníku"));
    d->CDatum->setDate(QDate(2006, 6, 17));
    d->VyberOblast(JmenoOblasti);
    d->CTrasa->setEditText(QStringLiteral("Radhošť a Pustevny"));
    d->EDelka->clear();
    d->EAvs->clear();
    d->Pozn->setText(QString());
    d->NastavText(QString());
    d->show();
    uloz(*d, QStringLiteral("denik-pridat.png"));
    // The date's calendar, which names months and days in the program's language.
    QCalendarWidget* kalendar = d->CDatum->calendarWidget();
    kalendar->resize(kalendar->sizeHint());
    uloz(*kalendar, QStringLiteral("denik-kalendar.png"));
    d->hide();

    d->setWindowTitle(QStringLiteral("Oprava záznamu v deníku"));
    QStringList prvni;
    for (int k = 1; k <= 8; ++k)
        prvni << okno.ListDenik->row(0)->text(k);
    d->Vypln(prvni);
    d->show();
    uloz(*d, QStringLiteral("denik-opravit.png"));
    // The same ride with its text in the other two viewers.
    d->NastavText(QStringLiteral(".\\Texty\\lysa.rtf"));
    uloz(*d, QStringLiteral("denik-opravit-rtf.png"));
    d->NastavText(QStringLiteral(".\\Texty\\smedava.htm"));
    uloz(*d, QStringLiteral("denik-opravit-htm.png"));
    d->hide();

    TFDenikStat* stat = OknoStatistikyDeniku();
    stat->PageControl1->setCurrentIndex(0);
    stat->show();
    uloz(*stat, QStringLiteral("denik-statistika.png"));
    stat->PageControl1->setCurrentIndex(1);
    // The season with most rides.
    stat->CRok->setCurrentIndex(stat->CRok->findText(QStringLiteral("2005")));
    stat->SpoctiRocniStatistiku();
    uloz(*stat, QStringLiteral("denik-statistika2.png"));
    stat->hide();

    JmenoOblasti = oblast;
    platform::setProgramFolderOverride(QString());
}

// The shipped Beskydy region with its first stored route on the map.
void mapa(Tform1& okno)
{
    JmenoOblasti = QStringLiteral("Beskydy");
    NactiDatabazi();
    const std::vector<UlozenaTrasa> ulozene = UlozeneTrasy();
    if (ulozene.empty()) {
        std::fprintf(stderr, "brindel-snimky: Beskydy has no stored route\n");
        ++chyby;
        return;
    }
    JmenoTrasy = ulozene.front().Nazev;
    trasa(ulozene.front().Body);

    TFMapa m(&okno);
    m.resize(900, 650);
    m.show();
    uloz(m, QStringLiteral("mapa.png"));

    // Where the route's places show their names and elevations, about its middle.
    while (Meritko / 1.0 <= 8000.5)
        m.Priblizit();
    uloz(m, QStringLiteral("mapa-priblizena.png"));

    // The popup over the place in view that the most paths meet.
    QHash<QString, int> stupen;
    for (const THrana& h : Hrany) {
        ++stupen[h.Uzel1];
        ++stupen[h.Uzel2];
    }
    QPoint krizovatka;
    int nejvic = -1;
    for (const TMapaBod& b : MapaBody)
        if (b.X > 40 && b.Y > 40 && b.X < m.Mapa->width() - 200 && b.Y < m.Mapa->height() - 200
            && stupen.value(b.Uzel->Nazev) > nejvic) {
            nejvic = stupen.value(b.Uzel->Nazev);
            krizovatka = QPoint(b.X, b.Y);
        }
    m.IMapaMouseDown(Qt::RightButton, krizovatka.x(), krizovatka.y());
    QApplication::processEvents();
    QPixmap obraz = m.grab();
    if (m.PopMapa->isVisible()) {
        QPainter p(&obraz);
        p.drawPixmap(m.mapFromGlobal(m.PopMapa->pos()), m.PopMapa->grab());
    }
    const QString soubor = cil + QStringLiteral("/mapa-nabidka.png");
    if (obraz.save(soubor)) {
        std::printf("%s\n", qPrintable(soubor));
    } else {
        std::fprintf(stderr, "brindel-snimky: %s cannot be written\n", qPrintable(soubor));
        ++chyby;
    }
    m.PopMapa->close();

    // The printed page of a view halfway in: the whole route fitted, then two steps closer.
    m.SBZoomTrasyClick();
    m.Priblizit();
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = cil + QStringLiteral("/mapa-tisk.pdf");
    tiskarna.setOutputFileName(pdf);
    TiskniMapu(tiskarna, m.Mapa->width(), m.Mapa->height());
    std::printf("%s\n", qPrintable(pdf));
    m.hide();
}

void dialogy()
{
    TFNast nastaveni;
    nastaveni.show();
    const char* stranky[] = {"nastaveni.png", "nastaveni2.png", "nastaveni3.png"};
    for (int i = 0; i < 3; ++i) {
        nastaveni.PageControl1->setCurrentIndex(i);
        uloz(nastaveni, QString::fromLatin1(stranky[i]));
    }
    TAbout about;
    about.show();
    uloz(about, QStringLiteral("about.png"));
    TFFaq faq;
    faq.show();
    uloz(faq, QStringLiteral("faq.png"));
    faq.PageControl1->setCurrentIndex(1);
    uloz(faq, QStringLiteral("faq2.png"));
    TFVysvetivky legenda;
    legenda.show();
    uloz(legenda, QStringLiteral("vysvetlivky.png"));
    legenda.PageControl1->setCurrentIndex(1);
    uloz(legenda, QStringLiteral("vysvetlivky2.png"));
}

} // namespace

int main(int argc, char** argv)
{
    cil = qEnvironmentVariable("BRINDEL_SNIMKY");
    if (cil.isEmpty()) {
        std::fprintf(stderr, "brindel-snimky: set BRINDEL_SNIMKY to the folder for the pictures\n");
        return 2;
    }
    if (!QDir().mkpath(cil)) {
        std::fprintf(stderr, "brindel-snimky: the folder %s cannot be made\n", qPrintable(cil));
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir nastaveni(QDir::tempPath() + "/brindel-snimky-XXXXXX");
    qputenv("XDG_CONFIG_HOME", nastaveni.path().toLocal8Bit());

    QApplication app(argc, argv);
    const PrekladQt preklad;
    platform::InstalujMessageBox();
    platform::installFontSubstitutes();

    sOknem(pasUkazka);
    sOknem(pasSeznam);
    sOknem(hlavniOkno);
    sOknem(dialogySite);
    sOknem(dialogTras);
    sOknem(denik);
    sOknem(mapa);
    dialogy();
    return chyby == 0 ? 0 : 1;
}
