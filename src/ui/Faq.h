#pragma once
// The questions-and-answers window: two pages of read-only text, one for riders and one for
// the keepers of the regions' data. It is not modal and stays above the other windows, so
// the user can read it while working in the main window.
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>

class TFFaq : public QWidget {
    Q_OBJECT
public:
    explicit TFFaq(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabUzivatele = nullptr;
    QWidget* TabSpravci = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

inline TFFaq* FFaq = nullptr;

// The help menu's "Často kladené dotazy": shows the window, or brings it forward when it is
// already open; returns at once.
void ZobrazFaq();
