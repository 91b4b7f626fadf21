#include "tests/e2e/screenreader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <unistd.h>

namespace tovrek::e2e {

namespace {

// Polls until ready() holds, every 100 ms, at most timeoutMs.
template <class Ready>
bool PollFor(Ready ready, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace

ReaderSession::ReaderSession(const QStringList& extraEnvironment)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    m_environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : extraEnvironment)
        m_environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    const auto folder = [&](const char* variable, const char* name) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment.insert(QLatin1String(variable), path);
    };
    folder("HOME", "home");
    folder("XDG_CONFIG_HOME", "config");
    folder("XDG_DATA_HOME", "data");
    folder("XDG_CACHE_HOME", "cache");
    folder("XDG_STATE_HOME", "state");
    folder("XDG_RUNTIME_DIR", "runtime");
    m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("0"));

    // The session bus, which tells its address once it listens.
    QProcess* bus = start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")}, true);
    if (!bus->waitForStarted(10000) ||
        !PollFor([&] { return bus->canReadLine() || bus->waitForReadyRead(100); }, 20000)) {
        m_error = QStringLiteral("the session bus did not start");
        return;
    }
    const QString address = QString::fromLocal8Bit(bus->readLine()).trimmed();
    if (address.isEmpty()) {
        m_error = QStringLiteral("the session bus gave no address");
        return;
    }
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);

    // The accessibility bus, through its launcher, as a desktop session starts it. Asking the bus
    // whether the launcher's name has an owner starts no second launcher, as asking the name would.
    start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
    const bool up = PollFor(
        [&] {
            QString reply;
            run(QStringLiteral("gdbus"),
                {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                 QStringLiteral("org.freedesktop.DBus"), QStringLiteral("--object-path"),
                 QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("org.a11y.Bus")},
                &reply, 10000);
            return reply.contains(QLatin1String("true"));
        },
        30000);
    if (!up)
        m_error = QStringLiteral("the accessibility bus did not start");
}

ReaderSession::~ReaderSession()
{
    // The last started first: the screen reader, then the buses.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        QProcess& process = **it;
        if (process.state() == QProcess::NotRunning)
            continue;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

QStringList ReaderSession::environmentEntries() const
{
    return m_environment.toStringList();
}

QProcess* ReaderSession::start(const QString& program, const QStringList& arguments, bool keepOutput)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    // Into files: a pipe that nobody reads would stop the program once it is full.
    const QString name = m_dir.filePath(QFileInfo(program).fileName());
    process->setStandardInputFile(QProcess::nullDevice());
    if (!keepOutput)
        process->setStandardOutputFile(name + QStringLiteral(".out"));
    process->setStandardErrorFile(name + QStringLiteral(".err"));
    process->start(program, arguments);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

int ReaderSession::run(const QString& program, const QStringList& arguments, QString* output, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(output ? QProcess::MergedChannels : QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        if (output)
            *output = QString::fromLocal8Bit(process.readAll());
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool ReaderSession::startOrca(int timeoutMs)
{
    if (!isReady())
        return false;
    // Orca will not start beside another Orca of the same user, and this session never ends one. One
    // that a session just ended may take a few seconds to go: wait for it first.
    const QString user = QString::number(getuid());
    const auto otherOrca = [&] {
        return run(QStringLiteral("pgrep"), {QStringLiteral("-u"), user, QStringLiteral("-x"), QStringLiteral("orca")},
                   nullptr) == 0;
    };
    if (!PollFor([&] { return !otherOrca(); }, 15000)) {
        m_otherOrca = true;
        m_error = QStringLiteral("another Orca runs for this user, and it is not ours to end");
        return false;
    }
    // As a desktop does when the user turns the screen reader on.
    run(QStringLiteral("gsettings"),
        {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.a11y.applications"),
         QStringLiteral("screen-reader-enabled"), QStringLiteral("true")},
        nullptr);
    m_orcaLog = m_dir.filePath(QStringLiteral("orca.log"));
    const QString settings = m_dir.filePath(QStringLiteral("orca"));
    QDir().mkpath(settings);
    // Orca writes its log through Python's file buffer, a few kilobytes at a time, so that the last
    // utterance may wait there while Orca is idle. Written to a terminal, each line goes out at
    // once: Orca logs to the terminal that `script` gives it, which copies every line to the file.
    const QString orca = QStringLiteral("exec orca -u '%1' --debug-file=/dev/tty").arg(settings);
    // Its first words say that it is on ("Screen reader on."), in the language of its locale.
    QProcess* reader = start(QStringLiteral("script"),
                             {QStringLiteral("--quiet"), QStringLiteral("--flush"), QStringLiteral("--return"),
                              QStringLiteral("--command"), orca, m_orcaLog});
    const bool on = PollFor([&] { return reader->state() == QProcess::NotRunning || !spoken().isEmpty(); }, timeoutMs);
    if (reader->state() == QProcess::NotRunning) {
        QFile log(m_orcaLog);
        log.open(QIODevice::ReadOnly);
        m_otherOrca = log.readAll().contains("Another screen reader process is already running");
        m_error = m_otherOrca ? QStringLiteral("another Orca runs for this user, and it is not ours to end")
                              : QStringLiteral("Orca ended at its start");
        return false;
    }
    if (!on) {
        QFile errors(m_orcaLog);
        errors.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("Orca did not start: ") + QString::fromLocal8Bit(errors.readAll().right(2000));
        return false;
    }
    return true;
}

QStringList ReaderSession::spoken() const
{
    QFile log(m_orcaLog);
    if (m_orcaLog.isEmpty() || !log.open(QIODevice::ReadOnly))
        return {};
    // 04:52:27.940487 - SPEECH OUTPUT: 'Knight on A1, onward moves 2, move 1.'{'established': False}
    static const QRegularExpression line(QStringLiteral(R"(SPEECH OUTPUT: '(.*)' ?\{)"));
    QStringList said;
    while (!log.atEnd()) {
        const QString text = QString::fromUtf8(log.readLine());
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            said << match.captured(1).trimmed();
    }
    return said;
}

QStringList ReaderSession::logged(const QRegularExpression& pattern, int before) const
{
    QFile log(m_orcaLog);
    if (m_orcaLog.isEmpty() || !log.open(QIODevice::ReadOnly))
        return {};
    QStringList all;
    while (!log.atEnd())
        all << QString::fromUtf8(log.readLine()).trimmed();
    QStringList lines;
    for (int i = 0; i < all.size(); ++i)
        if (pattern.match(all[i]).hasMatch())
            lines << all.mid(std::max(0, i - before), std::min(i, before) + 1);
    return lines;
}

int ReaderSession::waitForSpeech(const QRegularExpression& pattern, int from, int timeoutMs) const
{
    int found = -1;
    PollFor(
        [&] {
            const QStringList said = spoken();
            for (int i = from; i < said.size(); ++i)
                if (pattern.match(said[i]).hasMatch()) {
                    found = i;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return found;
}

QStringList ReaderSession::troubles(int before) const
{
    // Orca also logs that it finds no braille display or speech server here: not the program's
    // trouble, and not matched.
    static const QRegularExpression trouble(QStringLiteral("bad content sent to speak|does not implement|"
                                                           "Exception querying|Could not process|"
                                                           "No such object path|ERROR: Exception"));
    return logged(trouble, before);
}

void ReaderSession::waitForQuiet(int quietMs, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    qint64 size = -1;
    QElapsedTimer still;
    still.start();
    while (clock.elapsed() < timeoutMs) {
        const qint64 now = QFileInfo(m_orcaLog).size();
        if (now != size) {
            size = now;
            still.restart();
        } else if (still.elapsed() >= quietMs) {
            return;
        }
        QThread::msleep(100);
    }
}

}  // namespace tovrek::e2e
