#pragma once
// The route statistics window. It shows the texts of the last successful computation; the
// figures themselves come from StatVypocet, and printing reads the same texts.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <array>

#include "output/StatVypocet.h"
#include "platform/okna/ImageBox.h"

class TFStatistika : public QDialog {
    Q_OBJECT
public:
    explicit TFStatistika(QWidget* parent = nullptr);

    QPushButton* BZavri = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;

    QLabel* LNejvyssiBod = nullptr;
    QLabel* LNejnizsiBod = nullptr;
    QLabel* LPrevyseni = nullptr;
    QLabel* LNastoupano = nullptr;
    QLabel* LSjeto = nullptr;
    QLabel* LStoupaniVUseku = nullptr;
    QLabel* LKlesaniVUseku = nullptr;
    QLabel* LPrumSklonVzhuru = nullptr;
    QLabel* LPrumSklonDolu = nullptr;
    QLabel* LNejprudsiStoupani = nullptr;
    QLabel* LNejprudsiKlesani = nullptr;

    QLabel* Nejvyssi = nullptr;
    QLabel* Nejnizsi = nullptr;
    QLabel* Prevyseni = nullptr;
    QLabel* Nastoupano = nullptr;
    QLabel* Sjeto = nullptr;
    QLabel* Stoupani = nullptr;
    QLabel* Klesani = nullptr;
    QLabel* SklonVzhuru = nullptr;
    QLabel* SklonDolu = nullptr;
    QLabel* NejStoupani = nullptr;
    QLabel* NejKlesani = nullptr;

    platform::ImageBox* ICesty = nullptr;

    // Element k (1..8) the km of path kind k, 9 the total; element 0 is unused.
    std::array<QString, 10> TextyCest;

    // The rows of the first page, in their order: caption label and value label.
    struct Radek {
        QLabel* popis;
        QLabel* hodnota;
    };
    std::array<Radek, 11> Radky() const;

    // Puts a computation's texts into the labels, TextyCest and the per-kind table.
    void ZobrazTexty(const TextyStatistiky& t);

    void BZavriClick();
};

inline TFStatistika* FStatistika = nullptr;
// FStatistika, made at its first need when start-up has not made it.
TFStatistika* OknoStatistiky();

// Computes the current route's statistics into FStatistika; false after a refusal, which is
// shown and leaves the window's texts as they were.
bool StatistikaTrasy();

// Route menu "Statistika": the statistics window after a successful computation.
void MStatistikaClick();
