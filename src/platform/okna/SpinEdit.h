#pragma once
// A whole-number field with up and down buttons. Unlike QSpinBox it never corrects what the
// user types while typing: the text stays as entered, the value is read from it on demand,
// and the bounds are forced only when the field loses the focus. The dialogs read
// elevations and widths through it, so a half-typed "-" or an empty field must not jump.
#include <QAbstractSpinBox>

namespace platform {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The text read as a whole number; a text that is no whole number reads as the lower
    // bound.
    int Value() const;
    // Writes the value's decimal text, limited to the bounds where bounds are set.
    void setValue(int value);

    // Lower and upper bound both 0 mean no bounds.
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void setMinValue(int value) { min_ = value; }
    void setMaxValue(int value) { max_ = value; }
    bool hasBounds() const { return !(min_ == 0 && max_ == 0); }

    // Step of the buttons and the arrow keys.
    int Increment() const { return increment_; }
    void setIncrement(int value) { increment_ = value; }

    QString Text() const;
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The text changed, typed or set by the program; setting the same text is no change.
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int limited(int value) const;

    int min_ = 0;
    int max_ = 0;
    int increment_ = 1;
};

} // namespace platform
