#pragma once
// A desktop session of the test's own for screen readers: a session bus and the accessibility bus,
// with a temporary home and XDG folders, so that nothing is read from or written to the user's own
// settings; and, if asked, Orca with a settings folder of its own, whose debug log records every
// utterance. Everything it starts ends with it. It never replaces a screen reader the user runs.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace tovrek::e2e {

class ReaderSession {
public:
    // extraEnvironment: NAME=value entries for everything the session starts, over those this
    // process has: the buses, the screen reader, and the programs given environmentEntries().
    explicit ReaderSession(const QStringList& extraEnvironment = {});
    ~ReaderSession();
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;

    // Both buses are up; if not, why.
    bool isReady() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The environment of a program in this session, with Qt's accessibility bridge switched on.
    QProcessEnvironment environment() const { return m_environment; }
    QStringList environmentEntries() const;

    // Starts Orca and waits until it has said that it is on, in whichever language it speaks.
    // Fails, with otherOrcaRuns(), if an Orca of the same user runs already: Orca starts no second
    // one, and this one is not ours.
    bool startOrca(int timeoutMs = 60000);
    bool otherOrcaRuns() const { return m_otherOrca; }

    // What Orca has said so far, one utterance an entry, in order.
    QStringList spoken() const;
    // Waits until Orca says something that matches, among the utterances from index `from` on;
    // returns its index, or -1 after timeoutMs. The log is read afresh every 100 ms.
    int waitForSpeech(const QRegularExpression& pattern, int from, int timeoutMs = 20000) const;
    // The lines of Orca's log that match, in order, each after the `before` lines that lead to it.
    QStringList logged(const QRegularExpression& pattern, int before = 0) const;
    // What Orca logged of trouble with what a program sent it (a missing interface, an object gone
    // before its event was read, something it could not say), each line after the `before` lines
    // that lead to it.
    QStringList troubles(int before = 40) const;
    // Waits until the log has not grown for quietMs, at most timeoutMs in all.
    void waitForQuiet(int quietMs = 1500, int timeoutMs = 15000) const;

    // Runs a program in the session to its end; its exit code, or -1 if it did not end in time.
    int run(const QString& program, const QStringList& arguments, QString* output, int timeoutMs = 60000) const;

private:
    // keepOutput: the caller reads the program's output; otherwise it goes to a file.
    QProcess* start(const QString& program, const QStringList& arguments, bool keepOutput = false);

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    QString m_error;
    QString m_orcaLog;
    bool m_otherOrca = false;
    std::vector<std::unique_ptr<QProcess>> m_processes;  // in the order started
};

}  // namespace tovrek::e2e
