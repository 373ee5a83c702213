#include "platform/okna/SpinEdit.h"

#include "platform/Convert.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace platform {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

int SpinEdit::limited(int value) const
{
    if (!hasBounds())
        return value;
    return std::max(min_, std::min(max_, value));
}

int SpinEdit::Value() const
{
    const auto v = parseInt(lineEdit()->text());
    return v ? *v : min_;
}

void SpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(limited(value)));
}

QString SpinEdit::Text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Stepping past the ends of int would overflow; saturate instead.
    const long long next = static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_;
    const long long clamped = std::clamp<long long>(next, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max());
    setValue(static_cast<int>(clamped));
    lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    // Any text may stand while typing; the value is read from it when asked for.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    const int v = Value();
    if (limited(v) != v)
        setValue(v);
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Only what a whole number is made of may be typed; keys without text (arrows, editing,
    // Enter, Esc) go on as usual.
    const QString t = event->text();
    if (!t.isEmpty() && t.at(0).unicode() >= 32 && !(event->modifiers() & Qt::ControlModifier)) {
        const QChar c = t.at(0);
        if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'+')) {
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace platform
