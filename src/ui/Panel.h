#pragma once
// The main window. Its components are members under their own names and lie at fixed pixel
// positions for 96 DPI; the handlers of each area are defined beside the code of that area.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QWidget>

#include "database/Oznameni.h"
#include "platform/okna/ImageBox.h"
#include "platform/okna/ListView.h"
#include "ui/Stitek.h"

// The main window is the core's notification object while it exists.
class Tform1 : public QWidget, public Oznameni {
    Q_OBJECT
public:
    explicit Tform1(QWidget* parent = nullptr);
    ~Tform1() override;

    void SitVymazana() override;
    void TrasaUpravena() override;
    void ProfilZastaral() override;
    void NastaveniZmenena() override;

    // Route-building tab: the strip panel and what lies on it.
    QWidget* Trasa = nullptr;
    platform::ImageBox* ImTrasa = nullptr;
    platform::ImageBox* TrasaZpet = nullptr;
    QFrame* Starty = nullptr;
    QLabel* LStartovniMisto = nullptr;
    QLineEdit* EStart = nullptr;
    platform::RowListView* ListStartu = nullptr;
    QFrame* Dalsi = nullptr;
    platform::ListView* ListUzlu = nullptr;
    QComboBox* CHledat = nullptr;

    // Scroll bar of the strip on the middle bar.
    platform::ImageBox* Lista = nullptr;
    platform::ImageBox* Lista2 = nullptr;
    platform::ImageBox* BtnZpet = nullptr;
    platform::ImageBox* BtnVpred = nullptr;

    // Routes tab.
    QWidget* Cesty = nullptr;
    platform::ListView* ListTrasy = nullptr;

    // Profile area.
    QScrollArea* Profil = nullptr;
    platform::ImageBox* ImProfil = nullptr;

    // Route menu items that carry the route's state.
    QAction* MUlozit = nullptr;
    QAction* MPridatDoDeniku = nullptr;

    // Client width and height.
    int W() const { return width(); }
    int H() const { return height(); }

    // --- start ---
    // Start-up of the program's main window: the date format, the screen check, the stored
    // settings and the initial state. False when the screen's resolution is not supported;
    // the program must then end at once.
    bool FormCreate(int dpi);
    // Loads the region named in the settings behind the loading window, once.
    void FormShow();
    // The save questions at closing; false keeps the window open.
    bool FormCloseQuery();
    // Writes every setting, then saves a changed region.
    void FormClose();
    // The region menu's "Konec".
    void MKonecClick();
protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
private:
    void vytvorStart();
    // Set by FormCreate: only the started program loads at the first show and writes its
    // settings at closing (tests that merely make the window do neither).
    bool spusteno_ = false;
    bool prvniZobrazeni_ = true;
public:
    // --- end start ---

    // --- shell ---
    // The skin frame: the bars, edges and corners of the wooden frame.
    platform::ImageBox* PaUp = nullptr;
    platform::ImageBox* PaLeftUp = nullptr;
    platform::ImageBox* PaRightUp = nullptr;
    platform::ImageBox* PaMid = nullptr;
    platform::ImageBox* PaLeftMid = nullptr;
    platform::ImageBox* PaRightMid = nullptr;
    platform::ImageBox* PaLeftDown = nullptr;
    platform::ImageBox* PaDown = nullptr;
    platform::ImageBox* PaRightDown = nullptr;
    // The tab picture behind the active tab label.
    platform::ImageBox* Zalozka = nullptr;

    // Menu bar: labels that open their popup menus.
    Stitek* MOblast = nullptr;
    Stitek* MTrasa = nullptr;
    Stitek* MDenik = nullptr;
    Stitek* MNapoveda = nullptr;
    QMenu* PopOblast = nullptr;
    QMenu* PopTrasa = nullptr;
    QMenu* PopDenik = nullptr;
    QMenu* PopNapoveda = nullptr;
    QMenu* MTisk = nullptr;
    // The menu items; an item whose command is not there is not made (nullptr).
    QAction* MOtevritOblast = nullptr;
    QAction* MUlozitOblast = nullptr;
    QAction* MKonec = nullptr;
    QAction* MNastaveni = nullptr;
    QAction* Otoittrasu1 = nullptr;
    QAction* MStatistika = nullptr;
    QAction* MMapa = nullptr;
    QAction* MExportDoObrazku = nullptr;
    QAction* MExportdoOzi = nullptr;
    QAction* MProfilu = nullptr;
    QAction* MItinerare = nullptr;
    QAction* MStatistiky = nullptr;
    QAction* MFAQ = nullptr;
    QAction* MVysvetlivky = nullptr;
    QAction* MOProgramu = nullptr;

    // Tabs and their panels.
    Stitek* LEdit = nullptr;
    Stitek* LTrasy = nullptr;
    Stitek* LMista = nullptr;
    Stitek* LDenik = nullptr;
    QWidget* Mista = nullptr;
    platform::RowListView* ListMista = nullptr;
    QWidget* Denik = nullptr;
    platform::ListView* ListDenik = nullptr;

    // Button row of the places and diary tabs, each with its pressed twin.
    platform::ImageBox* TlPridej = nullptr;
    platform::ImageBox* TlPridej2 = nullptr;
    platform::ImageBox* TlOprav = nullptr;
    platform::ImageBox* TlOprav2 = nullptr;
    platform::ImageBox* TlSmaz = nullptr;
    platform::ImageBox* TlSmaz2 = nullptr;
    platform::ImageBox* TlGrafy = nullptr;
    platform::ImageBox* TlGrafy2 = nullptr;
    Stitek* LSouborDeniku = nullptr;
    Stitek* LPristup = nullptr;

    void FormResize();
    // Makes the tab of the label (LEdit, LTrasy, LMista or LDenik) the active one.
    void PrepniZalozku(QLabel* zalozka);
    void LTrasyClick(QLabel* stitek);
    // Where a menu label's popup opens, in screen coordinates.
    QPoint MistoNabidky(const QLabel* stitek) const;
    void OtevriNabidku(const QLabel* stitek, QMenu* nabidka);
    void MUlozitOblastClick();

    void ListMistaClick();
    void ListMistaKeyUp(int klavesa);
    void ListMistaDblClick();
    void ListMistaKeyPress(int klavesa);
    // The button row: add, edit, delete on the places tab (and on the diary tab).
    void PridejClick();
    void OprevClick();
    void SmazClick();
    void ListMistaMouseMove();
    void ListMistaColumnClick(int sloupec);
    void ListTrasyColumnClick(int sloupec);
    void ListTrasyMouseMove();
    void ListDenikMouseMove();
    // The last visible column of the list fills the window: W - 45 - the columns before it.
    void RoztahniPosledniSloupec(QTreeView* seznam, int posledni);
protected:
    void resizeEvent(QResizeEvent* event) override;
private:
    void vytvorShell();
    void vytvorRam();
    void vytvorMenu();
    void vytvorZalozky();
    void vytvorSeznamy();
public:
    // --- end shell ---

    // --- diary ---
    // The diary menu; "Uložit" is enabled only while the diary has unsaved changes.
    QAction* MNovyDenik = nullptr;
    QAction* MOtevriDenik = nullptr;
    QAction* MUlozDenik = nullptr;
    QAction* MUlozDenikJako = nullptr;
    // --- end diary ---

    // --- strip ---
    // Context menus of the strip and of the two lists. A menu opens on a right-click only
    // while it is armed; MenuPasu and MenuUzlu are the menus the strip and ListUzlu have now.
    QMenu* PopupMenu1 = nullptr; // strip, neighbour place exists
    QAction* MUpravit3 = nullptr;
    QAction* MCestu3 = nullptr;
    QAction* MMisto3 = nullptr;
    QAction* MMistoAVsechnyCestyKNemu3 = nullptr;
    QMenu* PopupMenu4 = nullptr; // strip, neighbour place missing
    QAction* MNoveMisto2 = nullptr;
    QAction* MCestu4 = nullptr;
    QAction* MVsechnyCestyKMistu2 = nullptr;
    QAction* NazevNeexistujiciho = nullptr; // invisible; its text is the missing place's name
    QMenu* PopupMenu3 = nullptr; // ListUzlu, place exists
    QAction* MUpravit1 = nullptr;
    QAction* MCestu2 = nullptr;
    QAction* MMisto1 = nullptr;
    QAction* MMistoAVsechnyCestyKNemu1 = nullptr;
    QMenu* PopupMenu5 = nullptr; // ListUzlu, place missing
    QAction* MNoveMisto1 = nullptr;
    QAction* MCestu1 = nullptr;
    QAction* MVsechnyCestyKMistu1 = nullptr;
    QMenu* PopupMenu2 = nullptr; // ListStartu
    QAction* MUpravit2 = nullptr;
    QAction* MMisto2 = nullptr;
    QAction* MMistoAVsechnyCestyKNemu2 = nullptr;
    QMenu* MenuPasu = nullptr;
    QMenu* MenuUzlu = nullptr;
    static bool MenuZapnute(const QMenu* menu);
    static void ZapniMenu(QMenu* menu, bool zapnout);

    // Drag of the scroll thumb.
    bool TazeniListy = false;
    int UchopListy = 0;

    void ImTrasaMouseUp(Qt::MouseButton tlacitko, int x, int y); // bound to the mouse press
    void ImTrasaMouseMove(int x, int y);
    void PopupMenu1Popup(QMenu* menu);
    void Opravit1Click();
    void Vymazat1Click(int tag);
    void MNoveMisto2Click();
    void MUpravit2Click();
    void Odstranit2Click(int tag);
    void BtnZpetMouseDown();
    void BtnVpredMouseDown();
    void ListaMouseDown(int x);
    void ListaMouseMove(int x);
    void ListaMouseUp();
    void TrasaZpetClick();
    // Keys of the window, ListStartu, ListUzlu and CHledat; true when the key is consumed.
    bool FormKeyDown(int klavesa, const QObject* odkud);
    void ListStartuDblClick();
    void ListStartuChange();
    void EStartChange();
    // Before the edit handles the key; true when the edit must not see it.
    bool EStartKeyPress(int klavesa);
    void ListUzluClick();
    void ListUzluChange();
    void CHledatClick();
    void CHledatKeyUp(int klavesa);
protected:
    void keyPressEvent(QKeyEvent* event) override;
private:
    void vytvorOvladaniPasu();
public:
    // --- end strip ---

    // --- routes ---
    // The route menu's file commands (MUlozit is above) and the routes list's handlers.
    QAction* MNova = nullptr;
    QAction* MOtevrit = nullptr;
    QAction* MUlozitJako = nullptr;
    QAction* MOdstranit = nullptr;
    // The save-as the route question asks for an unnamed route: the route dialog.
    bool UlozTrasuJako() override;
    void MNovaClick();
    void MOtevritClick();
    void MUlozitClick();
    void MUlozitJakoClick();
    void MOdstranitClick();
    void ListTrasyClick();
    void ListTrasyKeyUp(int klavesa);
    void ListTrasyDblClick();
    void ListTrasyKeyPress(int klavesa);
    // Switches to the route-building tab when the selected row is the open route.
    void UkazOtevrenouTrasu();
private:
    void vytvorPrikazyTras();
public:
    // --- end routes ---
};

inline Tform1* form1 = nullptr;
