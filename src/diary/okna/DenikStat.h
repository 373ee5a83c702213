#pragma once
// The diary statistics window: km per year over the whole diary and km per month of one
// year, each with its totals and chart. The figures come from diary/DenikStat; nothing is
// kept, every page is computed from the diary list when it is shown.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QStringList>
#include <vector>

#include "platform/okna/ImageBox.h"
#include "ui/Klavesy.h"

class TFDenikStat : public QDialog {
    Q_OBJECT
public:
    explicit TFDenikStat(QWidget* parent = nullptr);
    ~TFDenikStat() override;

    QPushButton* BZavrit = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;

    QLabel* LCelkovaZavislost = nullptr;
    platform::ImageBox* ImGraf1 = nullptr;
    QLabel* LCekovaVzdalenost = nullptr;
    QLabel* LCelkovyCas = nullptr;
    QLabel* LCelkovaPrumernaRychlost = nullptr;
    QLabel* LVzdalenost1 = nullptr;
    QLabel* LCas1 = nullptr;
    QLabel* LRychlost1 = nullptr;

    QLabel* LRocniZavislost = nullptr;
    QComboBox* CRok = nullptr;
    platform::ImageBox* ImGraf2 = nullptr;
    QLabel* LCelkovaZavislostVRoce = nullptr;
    QLabel* LCelkovyCasVRoce = nullptr;
    QLabel* LCelkovaPrumernaRychlostVRoce = nullptr;
    QLabel* LVzdalenost2 = nullptr;
    QLabel* LCas2 = nullptr;
    QLabel* LRychlost2 = nullptr;

    // Refills CRok with the diary's years, selects the newest and computes the page showing.
    void FormShow();
    void SpoctiRocniStatistiku();
    void SpoctiCelkovouStatistiku();
    void ObnovStatistiku();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Esc closes the window on the year choice and the close button only.
    ui::KlavesyDialogu klavesy_;
    void obnov(const std::vector<QStringList>& radky);
    void spoctiRocni(const std::vector<QStringList>& radky);
    void spoctiCelkovou(const std::vector<QStringList>& radky);
};

inline TFDenikStat* FDenikStat = nullptr;
// FDenikStat, made at its first need when start-up has not made it.
TFDenikStat* OknoStatistikyDeniku();

// The rows of the diary list with the sub-items the figures read (date, distance and speed);
// the others are empty.
std::vector<QStringList> RadkyDeniku();
