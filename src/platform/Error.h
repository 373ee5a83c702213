#pragma once
// The one error type of the program. It stands for the platform's standard error box: an
// I/O error, a number text that does not convert, a damaged file. It carries a Czech message
// that names the file or the text; the main window catches it in one place and shows it.
#include <QString>
#include <stdexcept>

namespace platform {

class BrindelError : public std::runtime_error {
public:
    explicit BrindelError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }
private:
    QString message_;
};

} // namespace platform
