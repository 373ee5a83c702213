/*
 * Builds the fixed-size preview dialog, centres it whenever it is shown and closes it through
 * reject() on a click or Esc.
 */
#include "output/okna/Ukazka.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "output/Expo.h"
#include "platform/okna/ImageBox.h"
#include "ui/Nastaveni.h"

TFUkazka::TFUkazka(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Náhled"));
    ImUkazka = new platform::ImageBox(this);
    // The picture keeps its full size whatever the window's; a 640 x 200 window shows just its top
    // left corner.
    ImUkazka->setGeometry(0, 0, MaxRozmerObrazku, MaxRozmerObrazku);
    // A click on the picture closes the window like a click beside it.
    ImUkazka->onMouseDown = [this](QMouseEvent*) { reject(); };
    NastavVelikost(640, 200);
}

void TFUkazka::NastavVelikost(int W, int H)
{
    setFixedSize(W, H);
}

void TFUkazka::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    reject();
}

void TFUkazka::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    // Other keys keep the dialog's usual handling.
    QDialog::keyPressEvent(e);
}

void TFUkazka::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
}
