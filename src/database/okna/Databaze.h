#pragma once
// The open-region dialog: the catalogue of regions, a panel about the selected region's files
// and position, and the command that switches the program to another region.
#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
namespace platform { class ImageBox; }

class TFOblast : public QDialog {
    Q_OBJECT
public:
    explicit TFOblast(QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;  // long names
    QListWidget* Oblasti = nullptr;   // short names, never shown
    QPushButton* BOtevrit = nullptr;
    QPushButton* BStorno = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LMist = nullptr;
    QLabel* LCest = nullptr;
    QLabel* LTras = nullptr;
    QLabel* LMapa = nullptr;
    QLabel* LStav = nullptr;
    platform::ImageBox* M = nullptr;   // the Czech Republic
    platform::ImageBox* N = nullptr;   // Slovakia
    platform::ImageBox* IPoloha = nullptr;
    platform::ImageBox* IPoloha2 = nullptr;

    // Fills the information panel for the selected row.
    void ListBox1Click();
    // Switches to the region of the selected row: checks its files, asks about the route,
    // saves the region still open when it changed, then loads the new one.
    void OtevritOblast();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    int vybranyRadek() const;
};

inline TFOblast* FOblast = nullptr;
