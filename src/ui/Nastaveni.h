#pragma once
// The settings dialog. Its check boxes and radio buttons are the program's settings while it
// runs: the route search, the profile and the coordinate text read them at every use, so a
// click takes effect at once and there is nothing to confirm or undo.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <utility>
#include <vector>

#include "database/Oznameni.h"
#include "output/Profil.h"

namespace platform {
class SettingsStore;
}

// The dialog is the settings provider of the core while it exists.
class TFNast : public QDialog, public ZdrojNastaveni {
    Q_OBJECT
public:
    explicit TFNast(QWidget* parent = nullptr);
    ~TFNast() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabZobrazeni = nullptr;
    QWidget* TabVyhledavani = nullptr;
    QWidget* TabStupne = nullptr;

    // "Zobrazení"
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ZobCestu = nullptr;
    QCheckBox* ZobZnaceni = nullptr;
    QCheckBox* ZobTyp = nullptr;
    QCheckBox* ZobNaz = nullptr;
    QCheckBox* ZobSklon = nullptr;

    // "Vyhledávání": Ch[k] admits paths of kind k.
    QLabel* LPouzivat = nullptr;
    std::array<QCheckBox*, 9> Ch{};
    QCheckBox* ChBrindel = nullptr;
    QCheckBox* ChDoporucene = nullptr;

    // "Formát stupňů"
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* StupneFormat1 = nullptr;
    QRadioButton* StupneFormat2 = nullptr;
    QRadioButton* StupneFormat3 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* StupneSeZnamenkem = nullptr;
    QRadioButton* StupneBezZnamenka = nullptr;

    QPushButton* BOK = nullptr;

    // Reads the 20 stored settings into the controls (run once, when the dialog is made).
    void FormCreate();
    // Sets the caption to "OK", closes, and refreshes what shows the settings.
    void BOKClick();

    // The live settings as the readers take them.
    NastaveniHledani Hledani() const override;
    NastaveniZobrazeni Zobrazeni() const override;
    FormatSouradnic Stupne() const override;

    // The 20 stored settings with the controls' current states, in the order they are read.
    std::vector<std::pair<QString, bool>> Hodnoty() const;
    // Writes those 20 values into the store.
    void UlozNastaveni(platform::SettingsStore& store) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The controls of the stored settings, in the order of Hodnoty().
    std::array<QAbstractButton*, 20> ulozene_{};
};

inline TFNast* FNast = nullptr;

// The route menu's "Nastavení...": shows FNast modally; true when it was closed with OK.
bool ZobrazNastaveni();

// Shared by the program's small fixed dialogs: a frame with only a close box, the client
// area of the given size, and a place in the middle of the screen.
namespace ui {
void NastavRamDialogu(QWidget* okno, const QString& titulek, int sirka, int vyska);
void VycentrujNaObrazovce(QWidget* okno);
} // namespace ui
