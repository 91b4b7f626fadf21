// Which of Qt's messages reach standard error: only Qt's text input leave for a destroyed window
// is kept off it, and only where Qt prints it.

#include <QLoggingCategory>
#include <QStringList>
#include <QtTest>

#include "desktop/qtmessages.h"

using namespace tovrek;

namespace {

const char kLeave[] = "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) "
                      "Got leave event for surface 0x0 focused surface 0x55d0c2a41e90";

QStringList g_passed;

void record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_passed << message;
}

}  // namespace

class QtMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void recognises_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        const QString leave = QString::fromLatin1(kLeave);
        const QString text = QStringLiteral("qt.qpa.wayland.textinput");
        QTest::newRow("leave for a destroyed surface") << int(QtWarningMsg) << text << leave << true;
        QTest::newRow("leave for another live surface")
            << int(QtWarningMsg) << text
            << QString(leave).replace(QLatin1String("surface 0x0 "), "surface 0x55d0c2a41f00 ") << false;
        QTest::newRow("the same words from another category")
            << int(QtWarningMsg) << QStringLiteral("qt.qpa.wayland") << leave << false;
        QTest::newRow("the same words as a critical message") << int(QtCriticalMsg) << text << leave << false;
        QTest::newRow("another text input warning")
            << int(QtWarningMsg) << text << QStringLiteral("zwp_text_input_v3_enter: no surface") << false;
    }
    void recognises()
    {
        QFETCH(int, type);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        QCOMPARE(isLeaveForDestroyedSurface(QtMsgType(type), category.toLatin1().constData(), message), dropped);
    }

    // Through the installed handler: the leave goes where Qt prints it, everything else passes on
    // to the handler that was there before.
    void passesEveryOtherMessageOn()
    {
        const QtMessageHandler before = qInstallMessageHandler(record);
        dropLeaveForDestroyedSurface();
        const QLoggingCategory textInput("qt.qpa.wayland.textinput");
        qCWarning(textInput).noquote() << kLeave;
        qCWarning(textInput).noquote() << "zwp_text_input_v3_leave Got leave event for surface 0x1 focused surface 0x2";
        qWarning("a warning of the program's own");
        qInstallMessageHandler(before);
        QStringList expected{
            QStringLiteral("zwp_text_input_v3_leave Got leave event for surface 0x1 focused surface 0x2"),
            QStringLiteral("a warning of the program's own")};
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
        expected.prepend(QString::fromLatin1(kLeave));
#endif
        QCOMPARE(g_passed, expected);
    }
};

QTEST_GUILESS_MAIN(QtMessagesTest)
#include "qt_messages_test.moc"
