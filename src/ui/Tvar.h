#pragma once
// The elevation-shape dialog: up to five points of a path, each a distance from place 1 and
// an elevation. The dialog edits a copy of the shape in its rows; the shape block changes
// only when the user accepts.
#include <QDialog>
#include <QString>
#include <array>

#include "database/Model.h"
#include "ui/Klavesy.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class SpinEdit; }

// An empty shape: no points, every distance and elevation 0.
void VynulujTvar(TTvarCesty& tvar);

// The distance of a row as the dialog shows it: empty for 0, else km with 2 decimals.
QString TextVzdalenostiTvaru(double km);
// The shape read back from the rows' distance texts and elevations. A row with a distance
// text is a point. Filled rows move up in their order, so a shape typed with a gap (rows 1,
// 2 and 4) holds its points in entries 1..3; the empty rows' elevations follow them.
// A distance is read with "." or "," as the decimal separator; a text that is no number
// still makes a point, at 0 km, like a typed 0.
TTvarCesty TvarZRadku(const std::array<QString, MaxBoduTvaru>& vzdalenosti,
                      const std::array<int, MaxBoduTvaru>& vysky);

class TFTvar : public QDialog {
    Q_OBJECT
public:
    explicit TFTvar(QWidget* parent = nullptr);

    QLabel* Upozorneni = nullptr;
    QLabel* LVeVzdalenosti1 = nullptr;
    QLabel* LVeVzdalenosti2 = nullptr;
    QLabel* LVeVzdalenosti3 = nullptr;
    QLabel* LVeVzdalenosti4 = nullptr;
    QLabel* LVeVzdalenosti5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* LKmVeVysce1 = nullptr;
    QLabel* LKmVeVysce2 = nullptr;
    QLabel* LKmVeVysce3 = nullptr;
    QLabel* LKmVeVysce4 = nullptr;
    QLabel* LKmVeVysce5 = nullptr;
    platform::SpinEdit* SpinEdit1 = nullptr;
    platform::SpinEdit* SpinEdit2 = nullptr;
    platform::SpinEdit* SpinEdit3 = nullptr;
    platform::SpinEdit* SpinEdit4 = nullptr;
    platform::SpinEdit* SpinEdit5 = nullptr;
    QLabel* LMnm1 = nullptr;
    QLabel* LMnm2 = nullptr;
    QLabel* LMnm3 = nullptr;
    QLabel* LMnm4 = nullptr;
    QLabel* LMnm5 = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BStorno = nullptr;

    // The row controls by row (Tag 1..5 at index 0..4).
    std::array<QLineEdit*, MaxBoduTvaru> Vzdalenosti() const { return {Edit1, Edit2, Edit3, Edit4, Edit5}; }
    std::array<platform::SpinEdit*, MaxBoduTvaru> Vysky() const
    {
        return {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5};
    }

    // Caption "OK" and close.
    void PotvrditTvar();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The rows act when Enter or Esc is let go; the buttons cancel on the press of Esc.
    ui::KlavesyDialogu klavesy_;
};

inline TFTvar* FTvar = nullptr;

// The caption while the dialog is open; it stays so when the user cancels.
QString TitulekTvaru();

// Shows FTvar for the shape, the distances measured from the place named `uzel1`. Accepted:
// the shape is rewritten from the rows; cancelled: it stays as it was.
void EditujTvarCesty(TTvarCesty& tvar, const QString& uzel1);
