/*
 * Builds the About box and handles its link and closing keys. The constructor creates the controls
 * at fixed positions and ends with FormCreate, which fills in the name, version and file date. An
 * event filter on the link, the credits and the button turns clicks and keys into Label2Click or
 * NavratClick. One box held in About is shown again and again, so its texts and the link's colour
 * last from one showing to the next.
 */
#include "ui/Panel2.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include "ui/Hlidej.h"
#include "art/Art.h"
#include "platform/DateFormat.h"
#include "platform/Files.h"
#include "ui/Nastaveni.h"

namespace {

const char* const kPodekovani =
    "Brindel\n"
    "plánovač cyklistických výletů\n"
    "\n"
    "Program napsal a udržuje\n"
    "Tornak Software.\n"
    "\n"
    "Databáze míst a cest oblastí\n"
    "připravili správci oblastí\n"
    "z vlastních vyjížděk a z podkladů\n"
    "ochotných cyklistů.\n"
    "\n"
    "Děkujeme všem, kteří posílali\n"
    "opravy nadmořských výšek,\n"
    "nové cesty, značení a postřehy\n"
    "k ovládání programu.\n"
    "\n"
    "Šťastnou cestu a pevná kola!";

// The rows are 17 pixels high but are placed 16 apart (16, 32, 48, 64, 80), so neighbours overlap
// by one pixel.
QLabel* radek(QWidget* rodic, const QString& text, int y)
{
    auto* l = new QLabel(text, rodic);
    l->setGeometry(32, y, 233, 17);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

// WindowText is the palette role in which a QLabel draws its text.
void nastavBarvuTextu(QWidget* w, const QColor& barva)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, barva);
    w->setPalette(pal);
}

} // namespace

QString AdresaWebu() { return QStringLiteral(BRINDEL_WEB_URL); }

QString TextDataProgramu(const QString& soubor)
{
    const QDateTime zmena = platform::fileModified(soubor);
    if (!zmena.isValid())
        return QStringLiteral("(c)");
    return QStringLiteral("(c) ") + zmena.date().toString(platform::ShortDateFormat());
}

TAbout::TAbout(QWidget* parent) : QDialog(parent)
{
    ui::NastavRamDialogu(this, QStringLiteral("O programu"), 281, 268);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(16, 16, 36, 36);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Ikona = new platform::ImageBox(Panel1);
    // 32 pixels and the 2 pixel frame line on either side fill the 36 pixel panel exactly.
    Ikona->setGeometry(2, 2, 32, 32);
    Ikona->setPicture(art::picture(QStringLiteral("Ikona")));
    Ikona->setStretch(true);

    PrgName = radek(this, QString(), 16);
    PrgVersion = radek(this, QString(), 32);
    Label1 = radek(this, QStringLiteral("Tornak Software"), 48);
    Label2 = radek(this, AdresaWebu(), 64);
    QFont odkaz = Label2->font();
    odkaz.setUnderline(true);
    Label2->setFont(odkaz);
    nastavBarvuTextu(Label2, Qt::blue);
    Label2->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the filter has to recognise the click.
    Label2->installEventFilter(this);
    PrgDate = radek(this, QString(), 80);

    Memo1 = new QTextEdit(this);
    Memo1->setGeometry(16, 104, 249, 113);
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Centring is set on the whole document, so the plain text needs no formatting of its own.
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    Memo1->setPlainText(QString::fromUtf8(kPodekovani));
    Memo1->installEventFilter(this);

    Navrat = new QPushButton(QStringLiteral("&OK"), this);
    Navrat->setGeometry(109, 230, 75, 25);
    Navrat->installEventFilter(this);
    connect(Navrat, &QPushButton::clicked, this, ui::Hlidane([this] { NavratClick(); }));

    // Comes last because it writes into labels created above.
    FormCreate();
}

void TAbout::FormCreate()
{
    PrgName->setText(QStringLiteral("Brindel"));
    PrgVersion->setText(QStringLiteral("Verze 1.46"));
    // The text is made once, so a later change of the short date format does not show in this box.
    PrgDate->setText(TextDataProgramu(QCoreApplication::applicationFilePath()));
}

void TAbout::NavratClick() { accept(); }

void TAbout::Label2Click()
{
    // Nothing sets the blue back, so the link stays purple for as long as the box exists.
    nastavBarvuTextu(Label2, QColor(128, 0, 128));
    QDesktopServices::openUrl(QUrl(AdresaWebu()));
}

bool TAbout::eventFilter(QObject* o, QEvent* e)
{
    if (o == Label2 && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The position is relative to the label, so a press that is dragged off it and released
        // outside, say at x = 240 on the 233 pixel wide label, opens nothing. Releases of other
        // buttons are swallowed as well.
        if (m->button() == Qt::LeftButton && Label2->rect().contains(m->position().toPoint()))
            ui::Hlidej([this] { Label2Click(); });
        return true;
    }
    // Both Enter keys and Escape close the box whichever of the two controls has the focus. Escape
    // thus ends in accept(), not in the reject() that QDialog would call.
    if ((o == Memo1 || o == Navrat) && e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Escape) {
            NavratClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TAbout::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Done at every showing, so a box moved earlier is centred again.
    ui::VycentrujNaObrazovce(this);
}

void ZobrazOProgramu()
{
    // Without a box the command does nothing.
    if (About)
        About->exec();
}
