// All of the program's screen-reader interfaces are installed by whichever of three things a
// program does first: make its main window, make an Options dialog, or install them outright.
// Qt keeps what is installed for the rest of the process, so CMakeLists.txt runs each case in a
// process of its own; a case that finds them installed already has nothing to show and skips.

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>
#include <functional>

#include "board/mainwindow.h"
#include "controls/labelcontrol.h"
#include "dialogs/optionsdialog.h"
#include "engine/settings.h"
#include "screenreader/installation.h"
#include "screenreader/menureading.h"
#include "tests/support/recording_boxes.h"

using namespace tovrek;

namespace {

// Whether a new box reads with the program's interface: one run of attributes over its whole text,
// where Qt's own answers with an empty run at the offset asked.
bool textBoxReadsAsOneRun()
{
    QLineEdit box(QStringLiteral("300"));
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&box);
    QAccessibleTextInterface* text = reading ? reading->textInterface() : nullptr;
    if (!text)
        return false;
    int start = -1;
    int end = -1;
    text->attributes(1, &start, &end);
    return start == 0 && end == 3;
}

}  // namespace

class ScreenReaderInstallTest : public QObject {
    Q_OBJECT
private slots:
    void aMainWindowInstallsEveryReading();
    void anOptionsDialogInstallsEveryReading();
    void installingOutrightInstallsEveryReading();

private:
    static void firstThenEveryReading(const std::function<void()>& first);
};

void ScreenReaderInstallTest::firstThenEveryReading(const std::function<void()>& first)
{
    if (textBoxReadsAsOneRun())
        QSKIP("installed already in this process: run this case alone");
    first();

    QVERIFY(textBoxReadsAsOneRun());

    QMenuBar bar;
    QAction* command = bar.addAction(QStringLiteral("&One Step"));
    setCommandKey(command, QStringLiteral("Space"));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(command);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Accelerator), QStringLiteral("Space"));

    // Qt's own reading of a widget finds no windowless control on it.
    Canvas canvas(nullptr);
    new LabelControl(&canvas, QStringLiteral("Label1"), QStringLiteral("A1"), QFont(), Qt::black, false);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&canvas);
    QVERIFY(client);
    QCOMPARE(client->childCount(), 1);
    QCOMPARE(client->child(0)->text(QAccessible::Name), QStringLiteral("A1"));
}

void ScreenReaderInstallTest::aMainWindowInstallsEveryReading()
{
    firstThenEveryReading([] { MainWindow window; });
}

void ScreenReaderInstallTest::anOptionsDialogInstallsEveryReading()
{
    firstThenEveryReading([] {
        Settings settings;
        testing::RecordingBoxes boxes;
        OptionsDialog dialog(settings, boxes);
    });
}

void ScreenReaderInstallTest::installingOutrightInstallsEveryReading()
{
    firstThenEveryReading([] { installScreenReading(); });
}

QTEST_MAIN(ScreenReaderInstallTest)
#include "screen_reader_install_test.moc"
