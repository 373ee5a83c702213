#pragma once
// The wait window, the one modal window through which the program runs its long commands
// (the route search and the region save) while a short message is on screen, and the
// place-search box's command that runs the search through it.
#include <QDialog>
#include <QString>
#include <exception>

#include "planning/Hledej.h"

class QLabel;
class QTimer;

// Enter in the place-search box: searches from the route's last place to the place typed or
// chosen there, through the wait window, then scrolls the strip to the route's end.
void SpustHledani();
// Saves the open region behind the wait window ("uloz"); a failed save reaches the caller.
void UlozOblastSCekanim();

// The wait window. The caption carries the command word, "najdi" or "uloz"; the caller sets
// it, the message in Panel1 and, for "najdi", StartHledani and CilHledani, then calls exec().
// An error of the command closes the window first and then leaves exec() to the caller.
class TFCekej : public QDialog {
    Q_OBJECT
public:
    explicit TFCekej(QWidget* parent = nullptr);

    QLabel* Panel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QString StartHledani;
    QString CilHledani;

    int exec() override;

    void FormActivate();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::exception_ptr chyba_;
};

inline TFCekej* FCekej = nullptr;
