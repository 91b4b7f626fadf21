#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include "about.h"
#include "captions.h"
#include "drawing.h"
#include "fonts.h"
#include "labelcontrol.h"
#include "layout.h"
#include "linecontrol.h"
#include "menureading.h"
#include "movelist.h"
#include "optionsdialog.h"
#include "random.h"
#include "screenreading.h"
#include "shapecontrol.h"
#include "toplevel.h"
#include "twips.h"
#include "vbcolor.h"

namespace tovrek {

namespace {

QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QString NumberedName(const char* name, int number)
{
    return QLatin1String(name) + QString::number(number);
}

// During auto-play a screen reader hears of the knight no more often than this: about the time it
// takes to say where it stands, so that each announcement is heard before the next one.
constexpr int kReaderPaceMs = 2000;

}  // namespace

Form1::Form1(RandomSource* random, MessageBoxes* boxes)
    : m_ownRandom(random ? nullptr : std::make_unique<ClockRandom>()),
      m_ownBoxes(boxes ? nullptr : std::make_unique<ModalMessageBoxes>()),
      m_boxes(boxes ? *boxes : *m_ownBoxes),
      m_tour(*this, random ? *random : *m_ownRandom)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(captions::kForm1Title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    InstallScreenReading();

    auto* client = new Canvas(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientAreaSize());
    client->setFocusPolicy(Qt::NoFocus);
    client->setAccessibleName(QStringLiteral("Knight's tour"));
    setCentralWidget(client);
    buildControls(client);
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    KeepFixedSize(this);

    m_readerPace.setSingleShot(true);
    connect(&m_readerPace, &QTimer::timeout, this, &Form1::tellReader);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    layOutBoard();
    m_tour.restart(m_settings.start);
    tellReader();
}

Form1::~Form1()
{
    delete m_dialog;
    delete m_about;
}

QSize Form1::ClientAreaSize()
{
    return {TwipsToPixels(layout::kClientWidthTwips), TwipsToPixels(layout::kClientHeightTwips)};
}

void Form1::buildControls(Canvas* client)
{
    // Created bottom to top: fills, then the marker, then lines, frame and labels over them.
    for (int i = 0; i < kSquareCount; ++i) {
        auto* fill = new ShapeControl(client, IndexedName("Shape3", i), ShapeControl::Kind::Rectangle);
        fill->setFill(QColor(FromBgr(layout::kFillStartColour)));
        fill->setTwipsGeometry(layout::kFillDesignTwips, layout::kFillDesignTwips, layout::kFillSizeTwips,
                               layout::kFillSizeTwips);
        fill->hide();
        m_shape3[i] = fill;
    }

    m_shape1 = new ShapeControl(client, QStringLiteral("Shape1"), ShapeControl::Kind::Circle);
    m_shape1->setBorder(QApplication::palette().color(QPalette::Active, QPalette::Highlight),
                        layout::kMarkerBorderPixels);
    m_shape1->setFill(QColor(FromBgr(layout::kMarkerFillColour)));
    m_shape1->setTwipsGeometry(layout::kMarkerDesignLeftTwips, layout::kMarkerDesignTopTwips, layout::kMarkerSizeTwips,
                               layout::kMarkerSizeTwips);
    m_shape1->setAccessibleName(QStringLiteral("Knight"));

    for (const layout::GridLine& line : layout::kGridLines) {
        const double a = layout::kGridStartTwips;
        const double b = layout::kGridEndTwips;
        const double f = line.fixedTwips;
        m_line[line.number - 1] = line.horizontal
                                      ? new LineControl(client, NumberedName("Line", line.number), a, f, b, f,
                                                        QColor(FromBgr(layout::kGridColour)), layout::kGridWidthPixels)
                                      : new LineControl(client, NumberedName("Line", line.number), f, a, f, b,
                                                        QColor(FromBgr(layout::kGridColour)), layout::kGridWidthPixels);
    }

    m_shape2 = new ShapeControl(client, QStringLiteral("Shape2"), ShapeControl::Kind::Rectangle);
    m_shape2->setBorder(QColor(FromBgr(layout::kFrameColour)), layout::kFrameWidthPixels);

    const QFont coordinateFont = BoardFont(layout::kCoordinatePoints, true);
    const QColor coordinateColour(FromBgr(layout::kCoordinateColour));
    for (int k = 0; k < kBoardSize; ++k) {
        const QString letter = QString::fromStdString(FileLetter(k));
        const QString digit = QString::number(kBoardSize - k);
        const auto make = [&](int number, const QString& caption, double left, double top) {
            auto* label = new LabelControl(client, NumberedName("Label", number), caption, coordinateFont,
                                           coordinateColour, true);
            MoveTwips(label, left, top);
            m_label[number] = label;
        };
        make(layout::kTopLetterLabels[k], letter, 0, layout::kTopLettersTopTwips);
        make(layout::kBottomLetterLabels[k], letter, 0, layout::kBottomLettersTopTwips);
        make(layout::kLeftDigitLabels[k], digit, layout::kLeftDigitsLeftTwips, 0);
        make(layout::kRightDigitLabels[k], digit, layout::kRightDigitsLeftTwips, 0);
    }

    // The numbers are digits and a point, which this font draws the same without shaping (each of
    // the 18 captions was compared pixel by pixel); shaping them took a third of painting a number.
    QFont numberFont = BoardFont(layout::kDefaultFontPoints, false);
    numberFont.setStyleStrategy(QFont::StyleStrategy(numberFont.styleStrategy() | QFont::PreferNoShaping));
    const QColor textColour = QApplication::palette().color(QPalette::WindowText);
    m_board = new ControlTable(client, QStringLiteral("Board"), kBoardSize, kBoardSize);
    m_board->setAccessibleName(QStringLiteral("Board"));
    for (int i = 0; i < kSquareCount; ++i) {
        auto* label = new LabelControl(client, IndexedName("Label1", i), QStringLiteral("0"), numberFont, textColour,
                                       false);
        MoveTwips(label, layout::kNumberLabelDesignLeftTwips, layout::kNumberLabelDesignTopTwips);
        m_label1[i] = label;
        m_board->setCell(RowOf(i), ColOf(i), label);
    }

    // The disabled look, grey on the face colour, in a grey dark enough to read.
    m_text1 = new MoveList(client, BoardFont(layout::kMoveListPoints, true),
                           QColor(FromBgr(layout::kMoveListTextColour)));
    m_text1->setGeometry(TwipsRect(layout::kMoveListLeftTwips, layout::kMoveListTopTwips, layout::kMoveListWidthTwips,
                                   layout::kMoveListHeightTwips));
}

void Form1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAccessibleName(QStringLiteral("Commands"));
    // Each item also names, to a screen reader, the key of the window that runs the same command.
    const auto add = [&](const char* name, const QString& caption, const char* key, void (Form1::*click)()) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(QLatin1String(name));
        SetCommandKey(action, QLatin1String(key));
        connect(action, &QAction::triggered, this, click);
        return action;
    };
    m_oneStep = add("One_Step", captions::kOneStep, "Space", &Form1::One_Step_Click);
    m_goo = add("Goo", captions::kAutoGoOn, "Enter", &Form1::Goo_Click);
    m_new = add("New", captions::kNew, "F2", &Form1::New_Click);
    m_options = add("Options", captions::kOptions, "F3", &Form1::Options_Click);
    m_aboutAction = add("About", captions::kAbout, "F1", &Form1::About_Click);
}

double Form1::BoardLeft() const
{
    return m_line[0]->X1();
}

double Form1::BoardTop() const
{
    return m_line[1]->Y1();
}

void Form1::layOutBoard()
{
    const double pitch = layout::kSquarePitchTwips;
    for (int k = 0; k < kBoardSize; ++k) {
        LabelControl* top = m_label[layout::kTopLetterLabels[k]];
        MoveTwips(top, (pitch - WidthTwips(top)) / 2 + BoardLeft() + pitch * k, TopTwips(top));
        LabelControl* left = m_label[layout::kLeftDigitLabels[k]];
        MoveTwips(left, LeftTwips(left), (pitch - HeightTwips(left)) / 2 + BoardTop() + pitch * k);
    }
    for (int k = 0; k < kBoardSize; ++k) {
        LabelControl* right = m_label[layout::kRightDigitLabels[k]];
        MoveTwips(right, LeftTwips(right), TopTwips(m_label[layout::kLeftDigitLabels[k]]));
        LabelControl* bottom = m_label[layout::kBottomLetterLabels[k]];
        MoveTwips(bottom, LeftTwips(m_label[layout::kTopLetterLabels[k]]), TopTwips(bottom));
    }
    const LineControl* top = m_line[1];
    const LineControl* left = m_line[0];
    m_shape2->setTwipsGeometry(BoardLeft() - layout::kFrameOutsideXTwips, BoardTop() - layout::kFrameOutsideYTwips,
                               (top->X2() - top->X1()) + 2 * layout::kFrameOutsideXTwips,
                               (left->Y2() - left->Y1()) + 2 * layout::kFrameOutsideYTwips);
    for (int square = 0; square < kSquareCount; ++square) {
        LabelControl* label = m_label1[square];
        MoveTwips(label, (pitch - WidthTwips(label)) / 2 + BoardLeft() + pitch * ColOf(square),
                  (pitch - HeightTwips(label)) / 2 + BoardTop() + pitch * RowOf(square));
    }
}

// --- what the tour draws ---------------------------------------------------------------------

void Form1::showNumber(Square square, const std::string& number, bool visited)
{
    m_label1[square.index()]->setCaption(QString::fromStdString(number));
    describeSquare(square.index(), visited);
}

void Form1::describeSquare(int square, bool visited)
{
    // What a screen reader says of a square: its name, its number, and whether it is visited.
    // Every recount asks for all 64; building a name costs more than the recount, and a step
    // changes the number or the state of only a few squares.
    // The knight's square says where the tour stands first, and its own reading after.
    const QString number = m_label1[square]->text();
    Described& described = m_described[square];
    const bool knight = square == m_knightSquare;
    if (described.number == number && described.visited == visited && !knight && !described.knight)
        return;
    described = {number, visited, knight};
    const QString reading = QStringLiteral("%1, %2, %3")
                                .arg(QString::fromStdString(SquareName(RowOf(square), ColOf(square))), number,
                                     visited ? QStringLiteral("visited") : QStringLiteral("free"));
    m_label1[square]->setAccessibleName(knight ? m_toldStatus : reading);
    m_label1[square]->setAccessibleDescription(knight ? reading : QString());
}

QString Form1::tourStatus() const
{
    const QString square = QString::fromStdString(SquareName(m_knight));
    if (m_tourOver)
        return QStringLiteral("Knight stopped on %1, %2 squares visited").arg(square).arg(m_moveCount);
    return QStringLiteral("Knight on %1, move %2").arg(square).arg(m_moveCount);
}

void Form1::tellReader()
{
    m_readerPace.stop();
    m_readerTold.start();
    m_readerBehind = false;
    // The square told keeps what it was told until the next time: a reader may read it a moment
    // later, when auto-play has moved the knight on.
    const int left = m_knightSquare;
    m_knightSquare = m_knight.index();
    m_toldStatus = tourStatus();
    // Each square keeps the state it was last told.
    if (left >= 0 && left != m_knightSquare)
        describeSquare(left, m_described[left].visited);
    describeSquare(m_knightSquare, m_described[m_knightSquare].visited);
    m_board->setCurrent(m_label1[m_knightSquare]);
}

void Form1::tellReaderPaced()
{
    if (!m_readerBehind || m_readerPace.isActive())
        return;
    const qint64 since = m_readerTold.isValid() ? m_readerTold.elapsed() : kReaderPaceMs;
    if (since >= kReaderPaceMs)
        tellReader();
    else
        m_readerPace.start(int(kReaderPaceMs - since));
}

void Form1::unmarkVisited(Square square)
{
    m_shape3[square.index()]->hide();
}

void Form1::clearMoveList()
{
    m_text1->clear();
    m_tourOver = false;
}

void Form1::moveKnight(Square to)
{
    const double pitch = layout::kSquarePitchTwips;
    const QRectF marker = m_shape1->twipsGeometry();
    m_shape1->moveTwips(pitch * to.col + BoardLeft() + (pitch - marker.width()) / 2,
                        pitch * to.row + BoardTop() + (pitch - marker.height()) / 2);
    m_shape1->setAccessibleDescription(
        QStringLiteral("The knight stands on %1").arg(QString::fromStdString(SquareName(to))));
    m_knight = to;
    m_readerBehind = true;
}

void Form1::appendMove(Square to, int move)
{
    m_text1->addEntry(QString::fromStdString(MoveEntry(to.row, to.col)));
    m_moveCount = move;
}

void Form1::markVisited(Square square, int move)
{
    ShapeControl* fill = m_shape3[square.index()];
    const double pitch = layout::kSquarePitchTwips;
    fill->moveTwips(BoardLeft() + pitch * square.col + layout::kFillInsetTwips,
                    BoardTop() + pitch * square.row + layout::kFillInsetTwips);
    fill->setFillColour(QColor(kFillRed, FillGreen(move), kFillBlue));
    fill->show();
    describeSquare(square.index(), true);
}

void Form1::stopAutoPlay()
{
    setTimerInterval(0);
    m_goo->setText(captions::kAutoGoOn);
}

void Form1::carryOutPendingRestart()
{
    if (!m_restartPending)
        return;
    m_restartPending = false;
    m_tour.restart(m_settings.start);
    // The interval came with the restart: a running timer takes the new pace, a stopped one stays.
    if (autoPlayRunning())
        setTimerInterval(IntervalMilliseconds(m_settings.autoInterval));
}

void Form1::endTour(std::string_view message, MessageIcon icon)
{
    // Stopped before the box opens, so that no tick starts another step while it is open.
    stopAutoPlay();
    // The reader hears where the knight stopped before the message, and finds it there when the
    // window is active again.
    m_tourOver = true;
    tellReader();
    m_boxes.Show(this, std::string(message), icon, MessageButtons::Ok);
}

void Form1::takeStep()
{
    switch (m_tour.step()) {
    case StepOutcome::Moved:
    case StepOutcome::AlreadyComplete:
        break;
    case StepOutcome::Complete:
        endTour(captions::kCongratulations, MessageIcon::Information);
        // Once the message is closed, the board shows every square visited.
        m_tour.recount();
        break;
    case StepOutcome::Stuck:
        endTour(captions::kStuckMessage, MessageIcon::Question);
        break;
    }
}

// --- commands, keys and the timer ------------------------------------------------------------

bool Form1::autoPlayRunning() const
{
    return m_timer1.interval() != 0;
}

void Form1::setTimerInterval(int ms)
{
    // A QTimer started with interval 0 would fire on every pass of the event loop: 0 means stopped.
    m_timer1.setInterval(ms);
    if (ms == 0)
        m_timer1.stop();
    else
        m_timer1.start();
}

void Form1::One_Step_Click()
{
    if (autoPlayRunning())
        return;
    takeStep();
    if (m_readerBehind)
        tellReader();
    else if (m_tourOver)
        m_board->canvas()->sendScreenReaderNotices();  // the recount after the end's message
}

void Form1::Goo_Click()
{
    if (autoPlayRunning()) {
        stopAutoPlay();
        // Stopped: where the knight is now, not where it was at the last announcement.
        if (m_readerBehind)
            tellReader();
        return;
    }
    setTimerInterval(IntervalMilliseconds(m_settings.autoInterval));
    m_goo->setText(captions::kAutoGoOff);
}

void Form1::New_Click()
{
    m_tour.restart(m_settings.start);
    if (autoPlayRunning())
        tellReaderPaced();
    else
        tellReader();
}

void Form1::Options_Click()
{
    if (!m_dialog) {
        m_dialog = new Dialog(m_settings, m_boxes);
        // However it closes, the main window is the active one again, which carries out a restart
        // that OK left pending: window managers do not all hand the keyboard back to it.
        connect(m_dialog, &QDialog::finished, this, [this] { BringToFront(this); });
        connect(m_dialog, &Dialog::restartRequested, this, [this] { m_restartPending = true; });
        connect(m_dialog, &Dialog::restartCancelled, this, [this] { m_restartPending = false; });
    }
    ShowModeless(m_dialog);
}

void Form1::About_Click()
{
    if (!m_about)
        m_about = new FrmAbout();
    ShowModeless(m_about);
}

void Form1::Timer1_Timer()
{
    takeStep();
    if (m_tourOver)
        m_board->canvas()->sendScreenReaderNotices();  // the recount after the end's message
    else
        tellReaderPaced();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Each key is compared on its own; Shift, Ctrl and Alt make no difference.
    const int key = event->key();
    if (key == Qt::Key_Space)
        One_Step_Click();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Goo_Click();
    if (key == Qt::Key_F1)
        About_Click();
    if (key == Qt::Key_F2)
        New_Click();
    if (key == Qt::Key_F3)
        Options_Click();
    event->accept();
}

bool Form1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        carryOutPendingRestart();
        // After the toolkit has told the reader that the window has the focus, which it does once
        // this event is handled: the reader then hears where the tour stands.
        QMetaObject::invokeMethod(this, &Form1::tellReader, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The dialogs are windows of their own and would keep the program running: end it here.
    m_timer1.stop();
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace tovrek
