#pragma once
// The legend: the line of every path kind and trail marking and the icon of every place
// kind beside its name, on two pages. Both pictures are drawn anew each time the window is
// shown, with the same painters as the strip, the profile and the map.
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include "platform/okna/ImageBox.h"
#include "ui/Klavesy.h"

class TFVysvetivky : public QDialog {
    Q_OBJECT
public:
    explicit TFVysvetivky(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;     // "Cesty": path kinds and markings
    platform::ImageBox* IVys1 = nullptr;
    QWidget* TabSheet2 = nullptr;     // "Místa": place kinds
    platform::ImageBox* IVys2 = nullptr;
    QPushButton* BZavri = nullptr;

    // Draws both pictures from the vocabularies.
    void FormShow();
    void BZavriClick();
    // Esc (27) closes the window; other keys do nothing.
    void BZavriKeyPress(int znak);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Esc closes the window on the close button only.
    ui::KlavesyDialogu klavesy_;
};

inline TFVysvetivky* FVysvetivky = nullptr;

// The help menu's "Vysvětlivky" and the map window's legend button: FVysvetivky, modally.
void ZobrazVysvetlivky();
