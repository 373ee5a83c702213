#pragma once
// The look shared by the main window's menu bar, tabs and button-row labels.
#include <QColor>
#include <QFont>
#include <QLabel>

#include "platform/Canvas.h"

namespace vzhled {

// The labels on the wooden bars: light on the wood, dark on the active tab's face.
inline QColor BarvaNaDrevu() { return platform::bgrColor(0xB9DDFF); }
inline QColor BarvaAktivniZalozky() { return platform::bgrColor(0x27344D); }

inline QFont PismoListy()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

inline void NastavBarvuTextu(QLabel* stitek, const QColor& barva)
{
    QPalette pal = stitek->palette();
    pal.setColor(QPalette::WindowText, barva);
    stitek->setPalette(pal);
}

// A label of the bars: their font and colour, its background the wood behind it.
inline void UpravStitek(QLabel* stitek)
{
    stitek->setFont(PismoListy());
    NastavBarvuTextu(stitek, BarvaNaDrevu());
    stitek->setAutoFillBackground(false);
}

} // namespace vzhled
