// The button layout read from the desktop portal, which decides whether Qt's GNOME-like title bar
// has a close button: a portal of the test's own on a session bus of the test's own.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QtTest>

#include "desktop/titlebar.h"

using namespace tovrek;

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

enum class Answer { NestedVariant, PlainVariant, Error };

// org.freedesktop.portal.Settings.Read as xdg-desktop-portal answers it: the value in a variant
// inside the reply's variant.
class FakeSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakeSettings(QString layout, Answer answer) : m_layout(std::move(layout)), m_answer(answer) {}
    QString asked;

public slots:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        asked = group + QLatin1Char(' ') + key;
        if (m_answer == Answer::Error || group != QLatin1String("org.gnome.desktop.wm.preferences") ||
            key != QLatin1String("button-layout")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        if (m_answer == Answer::PlainVariant)
            return QDBusVariant(m_layout);
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_layout)));
    }

private:
    QString m_layout;
    Answer m_answer;
};

}  // namespace

class PortalLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus"); }

    void readsTheLayout_data()
    {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("read");
        QTest::newRow("GNOME's own") << true << int(Answer::NestedVariant) << "appmenu:close"
                                     << "appmenu:close";
        QTest::newRow("all three") << true << int(Answer::NestedVariant) << "appmenu:minimize,maximize,close"
                                   << "appmenu:minimize,maximize,close";
        QTest::newRow("a portal that answers with one variant")
            << true << int(Answer::PlainVariant) << "close,minimize:"
            << "close,minimize:";
        QTest::newRow("a portal without the setting") << true << int(Answer::Error) << "appmenu:close"
                                                      << "";
        QTest::newRow("no portal") << false << int(Answer::NestedVariant) << "appmenu:close"
                                   << "";
    }
    void readsTheLayout()
    {
        QFETCH(bool, portal);
        QFETCH(int, answer);
        QFETCH(QString, layout);
        QFETCH(QString, read);
        QDBusConnection bus = QDBusConnection::sessionBus();
        FakeSettings settings(layout, Answer(answer));
        if (portal) {
            QVERIFY(bus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots));
            QVERIFY(bus.registerService(kPortal));
        }
        QCOMPARE(portalButtonLayout(), read);
        if (portal) {
            QCOMPARE(settings.asked, QStringLiteral("org.gnome.desktop.wm.preferences button-layout"));
            bus.unregisterService(kPortal);
            bus.unregisterObject(kPath);
        }
    }
};

QTEST_GUILESS_MAIN(PortalLayoutTest)
#include "portal_layout_test.moc"
