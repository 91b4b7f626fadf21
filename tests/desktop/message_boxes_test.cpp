// The program's real modal message boxes, each answered from a timer once it is up.

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <string>

#include "board/captions.h"
#include "desktop/messageboxes.h"
#include "desktop/toplevel.h"
#include "engine/options.h"

using namespace tovrek;

namespace {

// The desktops whose style puts icons on dialog buttons (the offscreen platform's does not).
class ButtonsWithIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// Shows one real box; look sees it while it is up, then it is answered with OK.
void showAndLook(const std::string& text, MessageIcon icon, MessageButtons buttons,
                 const std::function<void(QMessageBox*)>& look)
{
    QWidget parent;
    parent.show();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        look(box);
        box->button(QMessageBox::Ok)->click();
    });
    ModalMessageBoxes().show(&parent, text, icon, buttons);
    QVERIFY2(seen, "no modal box came up");
}

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new ButtonsWithIcons); }
    void showsTextTitleIconAndButtons_data();
    void showsTextTitleIconAndButtons();
    void everyBoxShowsTheSameButtonIcons();
    void theBoxKeepsTheKeyboardFromTheWindowsItBlocks_data();
    void theBoxKeepsTheKeyboardFromTheWindowsItBlocks();
    void everyMessageIsTranslatedInTheBoxesContext();
};

// The texts are marked for lupdate with the context as a literal, in the engine and the board; a
// text marked in another context than kMessagesContext would be shown in English in every language.
void MessageBoxesTest::everyMessageIsTranslatedInTheBoxesContext()
{
    const std::string_view messages[] = {captions::kCongratulations, captions::kStuckMessage, kCoordinatesMessage,
                                         kIntervalMessage};
    int languages = 0;
    for (QDirIterator it(QStringLiteral(":/i18n"), {QStringLiteral("tovrek_*.qm")}); it.hasNext();) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String("_en.qm")))
            continue;  // English holds only the plural forms
        QTranslator translator;
        QVERIFY2(translator.load(file), qPrintable(file));
        ++languages;
        for (const std::string_view message : messages) {
            const std::string text(message);
            QVERIFY2(!translator.translate(kMessagesContext, text.c_str()).isEmpty(),
                     qPrintable(file + QLatin1String(": ") + QString::fromStdString(text)));
        }
    }
    QVERIFY(languages > 0);
}

void MessageBoxesTest::showsTextTitleIconAndButtons_data()
{
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("boxIcon");
    QTest::addColumn<int>("standardButtons");
    QTest::newRow("information, OK") << MessageIcon::Information << MessageButtons::Ok << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok);
    QTest::newRow("question, OK and Cancel")
        << MessageIcon::Question << MessageButtons::OkCancel << int(QMessageBox::Question)
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("exclamation, OK") << MessageIcon::Exclamation << MessageButtons::Ok << int(QMessageBox::Warning)
                                     << int(QMessageBox::Ok);
}

void MessageBoxesTest::showsTextTitleIconAndButtons()
{
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QFETCH(int, boxIcon);
    QFETCH(int, standardButtons);
    showAndLook("My Congratulations", icon, buttons, [&](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Tovrek"));
        QCOMPARE(box->text(), QStringLiteral("My Congratulations"));
        QCOMPARE(int(box->icon()), boxIcon);
        QCOMPARE(int(box->standardButtons()), standardButtons);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    });
}

// Qt's pixmap cache keeps what each icon was drawn as; fresh icons for every box would grow it by a
// kilobyte or more with every box shown through a long session.
void MessageBoxesTest::everyBoxShowsTheSameButtonIcons()
{
    QHash<int, qint64> first;
    for (int round = 0; round < 2; ++round) {
        showAndLook("And What Will You Do Now", MessageIcon::Question, MessageButtons::OkCancel, [&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                const int which = box->standardButton(button);
                QVERIFY2(!button->icon().isNull(), "the style gives the buttons icons");
                if (round == 0)
                    first.insert(which, button->icon().cacheKey());
                else
                    QCOMPARE(button->icon().cacheKey(), first.value(which));
            }
        });
    }
    QCOMPARE(first.size(), 2);
    QVERIFY(first.value(QMessageBox::Ok) != first.value(QMessageBox::Cancel));
}

// While a box is open, a window that it blocks (a modeless dialog of the program's) neither comes
// over it when the program brings that window forward, nor keeps the keyboard when the window
// system hands it over, as GNOME Shell does with an activation asked for before the box opened.
void MessageBoxesTest::theBoxKeepsTheKeyboardFromTheWindowsItBlocks_data()
{
    QTest::addColumn<bool>("byTheProgram");
    QTest::newRow("the program brings the dialog forward") << true;
    QTest::newRow("the window system gives the dialog the keyboard") << false;
}

void MessageBoxesTest::theBoxKeepsTheKeyboardFromTheWindowsItBlocks()
{
    QFETCH(bool, byTheProgram);
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("Options"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    showAndLook("My Congratulations", MessageIcon::Information, MessageButtons::Ok, [&](QMessageBox* box) {
        QTRY_COMPARE(QGuiApplication::focusWindow(), box->windowHandle());
        if (byTheProgram)
            bringToFront(&dialog);
        else
            dialog.windowHandle()->requestActivate();
        // Past the dialog's activation, if it came, and whatever answer the box gave it.
        QTest::qWait(50);
        QTRY_COMPARE(QGuiApplication::focusWindow(), box->windowHandle());
        QVERIFY(box->isVisible());
    });
    // With the box gone, the dialog comes forward again as asked.
    bringToFront(&dialog);
    QTRY_COMPARE(QGuiApplication::focusWindow(), dialog.windowHandle());
}

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
