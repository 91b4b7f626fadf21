// Right to left, as under -reverse or a translation whose layout direction is RTL: the Options
// dialog and the About box stand mirrored about their width, their texts at the leading edge, with
// the same default button, tab order and accessible tree; the main window's menu bar starts at the
// right while the board and its move list stand where they stand from left to right.
//
// ctest runs it three times: as it is (the direction set with QGuiApplication::setLayoutDirection),
// with -reverse, and in Hebrew; TOVREK_TEST_STARTS_RIGHT_TO_LEFT=1 says the application must start
// from right to left, TOVREK_TEST_LANGUAGE which translation must be loaded. Hebrew turns it even
// while the program's own Hebrew file translates nothing yet: Qt's qtbase_he gives the direction.

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

#include "board/mainwindow.h"
#include "controls/graphiccontrol.h"
#include "dialogs/aboutbox.h"
#include "dialogs/optionsdialog.h"
#include "engine/settings.h"
#include "program/application.h"
#include "program/translations.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/scripted_random.h"

using namespace tovrek;
using tovrek::testing::RecordingBoxes;
using tovrek::testing::ScriptedRandom;

namespace {

using Open = std::function<std::unique_ptr<QDialog>()>;

// What a window shows of its controls, in one direction.
struct Seen {
    QSize window;
    QHash<QString, QRect> places;              // every named control, in the window's coordinates
    QHash<QString, Qt::Alignment> alignments;  // the labels', as drawn (visual)
    QString defaultButton;
    QString focus;
    QStringList tabOrder;
    QStringList accessibleTree;  // role and name of each object, depth first
};

void walk(QAccessibleInterface* node, QStringList& out, int depth = 0)
{
    if (!node || depth > 8)
        return;
    out << QStringLiteral("%1%2 %3")
               .arg(QString(depth, QLatin1Char(' ')))
               .arg(node->role())
               .arg(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out, depth + 1);
}

Seen look(QDialog* window)
{
    Seen seen;
    seen.window = window->size();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        seen.places.insert(w->objectName(), QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
        if (auto* label = qobject_cast<QLabel*>(w))
            seen.alignments.insert(w->objectName(),
                                   QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                                       (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter));
        if (auto* button = qobject_cast<QPushButton*>(w); button && button->isDefault())
            seen.defaultButton = w->objectName();
    }
    if (QWidget* f = QApplication::focusWidget())
        seen.focus = f->objectName();
    // The tab stops as Tab reaches them, from the focus, once round.
    for (QWidget* w = QApplication::focusWidget(); w;) {
        seen.tabOrder << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (!w || w->objectName() == seen.tabOrder.first() || seen.tabOrder.size() > 10)
            break;
    }
    walk(QAccessible::queryAccessibleInterface(window), seen.accessibleTree);
    return seen;
}

Seen opened(const Open& open, Qt::LayoutDirection direction)
{
    QGuiApplication::setLayoutDirection(direction);
    std::unique_ptr<QDialog> window = open();
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window.get());
    return look(window.get());
}

}  // namespace

class MirroredWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void dialogsStandMirrored_data();
    void dialogsStandMirrored();
    void boardStaysWhileTheMenuBarTurns();

private:
    Qt::LayoutDirection m_rightToLeftOrNot = Qt::RightToLeft;
    Settings m_settings;
    RecordingBoxes m_boxes;
};

void MirroredWindowsTest::initTestCase()
{
    // -reverse and a right-to-left translation both turn the application before any window is made.
    if (qEnvironmentVariableIsSet("TOVREK_TEST_LANGUAGE"))
        QCOMPARE(translationLanguage(), qEnvironmentVariable("TOVREK_TEST_LANGUAGE"));
    if (qEnvironmentVariableIntValue("TOVREK_TEST_STARTS_RIGHT_TO_LEFT") == 1)
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    m_rightToLeftOrNot = QGuiApplication::layoutDirection();
}

void MirroredWindowsTest::cleanup()
{
    QGuiApplication::setLayoutDirection(m_rightToLeftOrNot);
}

void MirroredWindowsTest::dialogsStandMirrored_data()
{
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("ok");
    QTest::newRow("Options dialog") << Open([this] { return std::make_unique<OptionsDialog>(m_settings, m_boxes); })
                                    << QStringLiteral("OKButton");
    QTest::newRow("About box") << Open([] { return std::make_unique<AboutBox>(); }) << QStringLiteral("cmdOK");
}

void MirroredWindowsTest::dialogsStandMirrored()
{
    QFETCH(Open, open);
    QFETCH(QString, ok);
    const Seen ltr = opened(open, Qt::LeftToRight);
    const Seen rtl = opened(open, Qt::RightToLeft);

    QCOMPARE(rtl.window, ltr.window);
    QVERIFY(ltr.places.size() >= 5);
    QCOMPARE(rtl.places.keys().size(), ltr.places.keys().size());
    const int width = ltr.window.width();
    for (auto l = ltr.places.begin(); l != ltr.places.end(); ++l) {
        const QRect r = rtl.places.value(l.key());
        const QString where = QStringLiteral("%1: from left to right %2,%3 %4x%5, from right to left %6,%7 %8x%9")
                                  .arg(l.key())
                                  .arg(l->x())
                                  .arg(l->y())
                                  .arg(l->width())
                                  .arg(l->height())
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height());
        QVERIFY2(r.size() == l->size() && r.y() == l->y(), qPrintable(where));
        // Its right edge where its left edge was, within a pixel.
        QVERIFY2(qAbs((r.x() + r.width()) - (width - l->x())) <= 1, qPrintable(where));
    }
    for (auto a = ltr.alignments.begin(); a != ltr.alignments.end(); ++a) {
        QVERIFY2(*a == Qt::AlignLeft, qPrintable(a.key()));
        QVERIFY2(rtl.alignments.value(a.key()) == Qt::AlignRight, qPrintable(a.key()));
    }
    QCOMPARE(ltr.defaultButton, ok);
    QCOMPARE(rtl.defaultButton, ok);
    QCOMPARE(rtl.focus, ok);
    QCOMPARE(rtl.tabOrder, ltr.tabOrder);
    QCOMPARE(rtl.accessibleTree, ltr.accessibleTree);
}

void MirroredWindowsTest::boardStaysWhileTheMenuBarTurns()
{
    const auto look = [](Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        ScriptedRandom random;
        RecordingBoxes boxes;
        MainWindow window(&random, &boxes);
        window.show();
        for (int move = 0; move < 20; ++move)
            window.oneStep();
        QStringList places;
        const auto* canvas = window.findChild<Canvas*>(QStringLiteral("client"));
        for (const GraphicControl* c : canvas->controls())
            places << QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(c->objectName())
                          .arg(c->x())
                          .arg(c->y())
                          .arg(c->width())
                          .arg(c->height());
        for (const QWidget* w : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            places << QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(w->objectName())
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height());
        const QMenuBar* bar = window.menuBar();
        const QList<QAction*> actions = bar->actions();
        return std::make_tuple(places, bar->actionGeometry(actions.first()), bar->actionGeometry(actions.last()),
                               bar->width(), window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText());
    };
    const auto [ltrPlaces, ltrFirst, ltrLast, ltrWidth, ltrMoves] = look(Qt::LeftToRight);
    const auto [rtlPlaces, rtlFirst, rtlLast, rtlWidth, rtlMoves] = look(Qt::RightToLeft);
    QVERIFY(ltrPlaces.size() > 64 * 2);
    QCOMPARE(rtlPlaces, ltrPlaces);
    QCOMPARE(rtlMoves, ltrMoves);
    // The first command at the leading edge: the left from left to right, the right from right to left.
    QVERIFY(ltrFirst.left() < ltrLast.left());
    QVERIFY2(rtlFirst.left() > rtlLast.left(),
             qPrintable(QStringLiteral("first command at %1, last at %2").arg(rtlFirst.left()).arg(rtlLast.left())));
    QVERIFY(qAbs(rtlFirst.right() + 1 - (rtlWidth - ltrFirst.left())) <= 1);
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    setUpApplication();
    MirroredWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mirrored_windows_test.moc"
