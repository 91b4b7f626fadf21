// The About box in its real widgets: texts, places, icon, keys, and how it lives beside the main
// window.

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include "dialogs/aboutbox.h"
#include "program/programicon.h"
#include "tests/board/main_window_fixture.h"

using namespace tovrek;
using tovrek::testing::MainWindowFixture;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void isAFixedOwnerlessWindowAtItsPlace();
    void controlsStandWhereTheTwipsPutThem_data();
    void controlsStandWhereTheTwipsPutThem();
    void labelsShowTheirTextsOnOneLine_data();
    void labelsShowTheirTextsOnOneLine();
    void linesStayClearOfTheButtonAndTheEdges();
    void picIconShowsTheProgramIcon();
    void okHasTheFocusAndIsTheOnlyStop();
    void closes_data();
    void closes();
    void mainWindowOpensOneBoxAtATimeAndAFreshOneAfterClosing();
    void autoPlayGoesOnBehindTheBox();
    void closingTheMainWindowWithTheBoxOpenEndsTheProgram();

private:
    static AboutBox* open()
    {
        auto* about = new AboutBox();
        about->show();
        (void)QTest::qWaitForWindowActive(about);
        return about;
    }
    template <class T = QWidget>
    static T* child(AboutBox* about, const QString& name)
    {
        return about->findChild<T*>(name);
    }
    static int openBoxes()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("frmAbout") && w->isVisible();
        return n;
    }
};

void AboutTest::isAFixedOwnerlessWindowAtItsPlace()
{
    std::unique_ptr<AboutBox> about(open());
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tovrek..."));
    QVERIFY(!about->parent());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowModality(), Qt::NonModal);

    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // Client area 4770 x 1305 twips, its top-left corner at 2340, 1935 twips on the screen.
    QCOMPARE(about->size(), QSize(318, 87));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->geometry().topLeft(), QPoint(156, 129));
}

void AboutTest::controlsStandWhereTheTwipsPutThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Labels size themselves to their text, so only their top-left corners are given.
    QTest::newRow("picIcon, 32 px and its 2 px border") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(64, 16, 0, 0);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(64, 40, 0, 0);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(16, 64, 0, 0);
    QTest::newRow("cmdOK, 3120 720 1260 345") << "cmdOK" << QRect(208, 48, 84, 23);
}

void AboutTest::controlsStandWhereTheTwipsPutThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    std::unique_ptr<AboutBox> about(open());
    QWidget* control = child(about.get(), name);
    QVERIFY2(control, qPrintable(name));
    if (pixels.isEmpty())
        QCOMPARE(control->pos(), pixels.topLeft());
    else
        QCOMPARE(control->geometry(), pixels);
}

void AboutTest::labelsShowTheirTextsOnOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRegularExpression>("text");
    QTest::addColumn<bool>("black");
    const QString email = QRegularExpression::escape(QStringLiteral(TOVREK_TEST_CONTACT_EMAIL));
    const QString place = QRegularExpression::escape(QStringLiteral(TOVREK_TEST_BUILD_PLACE));
    QTest::newRow("lblTitle") << "lblTitle" << QRegularExpression("^Product Of Velnor and Dorimel\\.$") << true;
    QTest::newRow("lblVersion: where and when")
        << "lblVersion" << QRegularExpression("^Built in " + place + ", \\d{4}-\\d\\d-\\d\\d$") << false;
    QTest::newRow("lblDescription") << "lblDescription" << QRegularExpression("^Contact E-mail: " + email + "\\.$")
                                    << true;
}

void AboutTest::labelsShowTheirTextsOnOneLine()
{
    QFETCH(QString, name);
    QFETCH(QRegularExpression, text);
    QFETCH(bool, black);
    std::unique_ptr<AboutBox> about(open());
    auto* label = child<QLabel>(about.get(), name);
    QVERIFY2(label, qPrintable(name));
    QVERIFY2(text.match(label->text()).hasMatch(), qPrintable(label->text()));
    const QColor colour = label->palette().color(QPalette::WindowText);
    QCOMPARE(colour, black ? QColor(Qt::black) : about->palette().color(QPalette::WindowText));
    // The default dialog font, one line high, and wide enough for all of the text.
    QCOMPARE(label->font().pixelSize(), 11);
    QVERIFY(!label->wordWrap());
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->height(), metrics.height());
    QVERIFY(label->width() >= metrics.horizontalAdvance(label->text()));
}

void AboutTest::linesStayClearOfTheButtonAndTheEdges()
{
    // The place and the address are build settings: a long one would run under the OK button or
    // off the box.
    std::unique_ptr<AboutBox> about(open());
    const QRect client = about->rect();
    const QRect ok = child(about.get(), "cmdOK")->geometry();
    for (const char* name : {"picIcon", "lblTitle", "lblVersion", "lblDescription"}) {
        const QRect r = child(about.get(), name)->geometry();
        QVERIFY2(client.contains(r), name);
        QVERIFY2(!r.intersects(ok), name);
    }
}

void AboutTest::picIconShowsTheProgramIcon()
{
    const QImage icon = programIcon().toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(!icon.hasAlphaChannel());
    QCOMPARE(icon.format(), QImage::Format_RGB32);
    // A dark knight on a light square: the middle of the square is not the colour of its corner.
    QVERIFY(icon.pixel(16, 16) != icon.pixel(4, 4));

    std::unique_ptr<AboutBox> about(open());
    auto* picIcon = child<QLabel>(about.get(), "picIcon");
    QCOMPARE(picIcon->pixmap().toImage(), icon);
    QCOMPARE(picIcon->contentsRect().size(), QSize(32, 32));
}

void AboutTest::okHasTheFocusAndIsTheOnlyStop()
{
    std::unique_ptr<AboutBox> about(open());
    auto* ok = child<QPushButton>(about.get(), "cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(about.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void AboutTest::closes_data()
{
    QTest::addColumn<std::function<void(AboutBox*)>>("how");
    QTest::addColumn<bool>("pressesOk");
    const auto key = [](Qt::Key k) { return [k](AboutBox* a) { QTest::keyClick(a, k); }; };
    QTest::newRow("OK clicked") << std::function<void(AboutBox*)>([](AboutBox* a) {
        QTest::mouseClick(a->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    }) << true;
    QTest::newRow("Enter") << std::function<void(AboutBox*)>(key(Qt::Key_Return)) << true;
    QTest::newRow("Enter on the keypad") << std::function<void(AboutBox*)>(key(Qt::Key_Enter)) << true;
    QTest::newRow("Esc") << std::function<void(AboutBox*)>(key(Qt::Key_Escape)) << true;
    QTest::newRow("Space") << std::function<void(AboutBox*)>([](AboutBox* a) {
        QTest::keyClick(a->findChild<QPushButton*>("cmdOK"), Qt::Key_Space);
    }) << true;
    QTest::newRow("close box") << std::function<void(AboutBox*)>([](AboutBox* a) { a->windowHandle()->close(); })
                               << false;
}

void AboutTest::closes()
{
    QFETCH(std::function<void(AboutBox*)>, how);
    QFETCH(bool, pressesOk);
    QPointer<AboutBox> about = open();
    QSignalSpy clicked(child<QPushButton>(about, "cmdOK"), &QPushButton::clicked);
    how(about);
    // Closing hides the box, which goes once a screen reader is done with it.
    QTRY_VERIFY(!about || about->isHidden());
    QCOMPARE(clicked.count(), pressesOk ? 1 : 0);
}

void AboutTest::mainWindowOpensOneBoxAtATimeAndAFreshOneAfterClosing()
{
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QPointer<AboutBox> first = f.window->aboutBox();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    first->setProperty("seen", true);

    // F1 with the box open, behind the main window: the same box comes to the front.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QCOMPARE(f.window->aboutBox(), first.data());
    QCOMPARE(openBoxes(), 1);
    QVERIFY(QTest::qWaitForWindowActive(first));

    QTest::keyClick(first, Qt::Key_Escape);
    QTRY_VERIFY(!f.window->aboutBox());
    QTRY_VERIFY_WITH_TIMEOUT(!first, 10000);  // a while later
    QCOMPARE(openBoxes(), 0);

    f.window->showAbout();
    AboutBox* second = f.window->aboutBox();
    QVERIFY(second);
    QVERIFY(!second->property("seen").isValid());
    QCOMPARE(openBoxes(), 1);
    QCOMPARE(second->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Product Of Velnor and Dorimel."));
}

void AboutTest::autoPlayGoesOnBehindTheBox()
{
    MainWindowFixture f;
    f.window->settings().autoInterval = std::string("5");
    f.window->show();
    f.window->toggleAutoPlay();
    f.window->showAbout();
    AboutBox* about = f.window->aboutBox();
    QVERIFY(QTest::qWaitForWindowActive(about));
    const int before = f.window->tour().state().moveCount;
    QTRY_VERIFY(f.window->tour().state().moveCount >= before + 3);
    QVERIFY(about->isVisible());
    QCOMPARE(QApplication::activeWindow(), about);
}

void AboutTest::closingTheMainWindowWithTheBoxOpenEndsTheProgram()
{
    MainWindowFixture f;
    f.window->show();
    f.window->showAbout();
    QPointer<AboutBox> about = f.window->aboutBox();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The event loop must end although the box is still a visible window; the guard ends a loop
    // that would otherwise run on, with a code that fails the test.
    QTimer::singleShot(0, f.window.get(), [&] { f.window->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(about);
    QVERIFY(about->isVisible());
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
