#pragma once
// Small helpers the tests share: a temporary program folder and raw file access.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "database/Model.h"
#include "platform/Messages.h"

namespace testsupport {

// A temporary folder that serves as the program folder while the object lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const; // ends with "/"
    QString file(const QString& relative) const { return path() + relative; }
private:
    QTemporaryDir dir_;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes); // creates parent folders

// Answers the message layer while it lives: each box takes the next queued answer (OK when
// none is left), and what was shown is kept for the test to read.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;
    std::vector<platform::MessageShown> shown;
    std::deque<platform::MsgResult> answers;
};

// A place or a path appended to the network, as a loader appends them.
TUzel& misto(const QString& nazev, const QString& vyska, int typ = 1, const QString& pozn = QString());
THrana& cesta(const QString& a, const QString& b, const QString& delka = QStringLiteral("1"));

// The folder of the built program, where the shipped regions lie.
QString buildFolder();

} // namespace testsupport
