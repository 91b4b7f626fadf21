// Closing the main window ends the program at once, whatever is open over it: a message box (the
// end of a tour's, the Options dialog's warning) closed by the window manager's or the
// compositor's close, and the main window destroyed by another client (X11). Closing a box itself
// answers it, and the program goes on.

#include <QThread>
#include <QtTest>

#include "tests/e2e/desktop.h"

using namespace tovrek::e2e;

class ClosesOnScreen : public QObject {
    Q_OBJECT
private slots:
    void closingTheMainWindowOverABoxEndsTheProgram_data();
    void closingTheMainWindowOverABoxEndsTheProgram();
    void closingABoxAnswersIt_data();
    void closingABoxAnswersIt();
    void mainWindowDestroyedByAnotherClientEndsTheProgram();
};

namespace {

const QString kMessageTitle = QStringLiteral("^Tovrek$");
const QString kOptionsTitle = QStringLiteral("^Options$");

// Opens the box over the program: "end of tour" (a tour at 1 ms ends with "My Congratulations"
// or the stuck message) or "warning" (the Options dialog's, for a column that is not there).
// Returns the box, or 0.
qulonglong OpenBox(qulonglong mainWindow, const QString& box)
{
    const qulonglong options = OpenOptions(mainWindow);
    if (!options)
        return 0;
    QTest::qWait(200);
    // From OK to the column box, or on to the interval box.
    for (int tab = 0; tab < (box == "warning" ? 2 : 4); ++tab)
        TypeKey("Tab");
    TypeText(box == "warning" ? "9" : "1");
    TypeKey("Return");
    if (box != "warning") {
        if (!WaitGone(options))
            return 0;
        Key(mainWindow, "Return");  // auto-play
    }
    return FindWindow(kMessageTitle, 30000);
}

void AddBoxes()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("end of tour") << "end of tour";
    QTest::newRow("Options warning") << "warning";
}

}  // namespace

void ClosesOnScreen::closingTheMainWindowOverABoxEndsTheProgram_data()
{
    AddBoxes();
}

void ClosesOnScreen::closingTheMainWindowOverABoxEndsTheProgram()
{
    QFETCH(QString, box);
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong message = OpenBox(window, box);
    QVERIFY(message);

    // The box blocks the main window; its close is not lost all the same.
    CloseWindow(window);
    QVERIFY2(program.process().waitForFinished(10000), "the program runs on with the box open");
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QVERIFY(WaitGone(message, 5000));
}

void ClosesOnScreen::closingABoxAnswersIt_data()
{
    AddBoxes();
}

void ClosesOnScreen::closingABoxAnswersIt()
{
    QFETCH(QString, box);
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong message = OpenBox(window, box);
    QVERIFY(message);

    CloseWindow(message);
    QVERIFY(WaitGone(message));
    QCOMPARE(program.process().state(), QProcess::Running);
    // The warning keeps the dialog open; the end of a tour leaves the main window to go on.
    if (box == "warning")
        QVERIFY(FindWindow(kOptionsTitle, 2000));
    else
        QVERIFY(WaitActive(window));
}

void ClosesOnScreen::mainWindowDestroyedByAnotherClientEndsTheProgram()
{
    if (OnWayland())
        QSKIP("only the compositor can destroy a window on Wayland");
    Program program(ProgramPath());
    const qulonglong window = program.mainWindow();
    QVERIFY(window);
    const qulonglong about = OpenByKey(window, "F1", QStringLiteral("^About Tovrek\\.\\.\\.$"));
    QVERIFY(about);

    Run("xdotool", {"windowclose", QString::number(window)});  // XDestroyWindow
    QVERIFY2(program.process().waitForFinished(10000), "the program runs on without its main window");
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QVERIFY(WaitGone(about, 5000));
}

QTEST_GUILESS_MAIN(ClosesOnScreen)
#include "closes_e2e.moc"
