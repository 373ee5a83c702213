#pragma once
// The map window: the region's network and the current route on a map that the user fits,
// pans and zooms with the toolbar, the pan buttons and the keys; a click on the map offers the
// places and paths under the mouse, to start the route there, search a route to a place, or
// edit a place or a path. The window also prints the view. The view and the hot spots are
// the map engine's (map/Mapa.h); this window only drives them and redraws.
#include <QDialog>
#include <QString>
#include <vector>

#include "platform/okna/ImageBox.h"

class QFrame;
class QLineEdit;
class QMenu;
class QPrinter;
class QToolButton;
namespace platform {
class Canvas;
}

// The title entries' Tags, and where the path entries' Tags begin.
inline constexpr int TagStart = 0;
inline constexpr int TagHledat = 1;
inline constexpr int TagUpravit = 2;
inline constexpr int TagCesty = 10000;
// At most this many places and paths are offered below the title.
inline constexpr int NejvicePolozekMapy = 10;

struct PolozkaMapy {
    QString text;
    int Tag = 0;
};

// The popup's entries for a press of the mouse button at (x, y) on the map's picture, from the
// hot spots of the last screen drawing: the title first, then the places under the mouse and,
// for the right button, the paths. Empty for a button that offers nothing (the middle one);
// the title alone means that nothing is under the mouse.
std::vector<PolozkaMapy> PolozkyMapy(Qt::MouseButton tlacitko, int x, int y);

// The printed map on a page of PW x PH pixels for a map panel of W x H: the view scaled by the
// smaller of the two ratios, white margins of a hundredth, and white wherever the page reaches
// beyond the view. The page should be white already; the screen's hot spots stay as they are.
void KresliTiskMapy(platform::Canvas& c, int PW, int PH, int W, int H);
// The whole print job on a printer already chosen: title, landscape, one page. A printer that
// cannot start or finish the document throws BrindelError.
void TiskniMapu(QPrinter& tiskarna, int W, int H);

class TFMapa : public QDialog {
    Q_OBJECT
public:
    explicit TFMapa(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr; // toolbar
    QToolButton* SBZoomOblasti = nullptr;
    QToolButton* SBZoomTrasy = nullptr;
    QToolButton* SBZoomMista = nullptr;
    QToolButton* SpeedButton2 = nullptr; // zoom out
    QToolButton* SpeedButton3 = nullptr; // zoom in
    QToolButton* SpeedButton1 = nullptr; // legend
    QToolButton* SpeedButton5 = nullptr; // print
    QToolButton* SpeedButton4 = nullptr; // close
    QWidget* Mapa = nullptr;             // the map area; its size is the view's size
    platform::ImageBox* IMapa = nullptr; // 1600 x 1300 drawing surface at the panel's corner
    QToolButton* BUp = nullptr;
    QToolButton* BDown = nullptr;
    QToolButton* BLeft = nullptr;
    QToolButton* BRight = nullptr;
    QLineEdit* BPOm = nullptr; // outside the window; holds the focus for the map keys
    QMenu* PopMapa = nullptr;

    void FormShow();
    void FormResize();
    // The window's keys by their virtual-key code; the focus returns to BPOm after any key.
    void BPomKeyDown(int klavesa);
    void PomClick();
    void SBZoomTrasyClick();
    void SBZoomMistaClick();
    void PosunVyrezNahoru();
    void PosunVyrezDolu();
    void PosunVyrezVlevo();
    void PosunVyrezVpravo();
    void Priblizit();
    void Oddalit();
    void ZpetNaMape();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void Button2Click(); // closes the window
    // Builds the popup for a press at (x, y) on IMapa and opens it there when it offers
    // anything.
    void IMapaMouseDown(Qt::MouseButton tlacitko, int x, int y);
    // The chosen entry of the popup by its Tag; the title's Tag says what to do with it.
    void PopMapaClick(int tag);

    // KresliMapu on IMapa for the panel's size, at the screen's factor.
    void Prekresli();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

inline TFMapa* FMapa = nullptr;

// The route menu's "Mapa": the map window, modally.
void ZobrazMapu();
