#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include "aboutbox.h"
#include "bgrcolour.h"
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

MainWindow::MainWindow(RandomSource* random, MessageBoxes* boxes)
    : m_ownRandom(random ? nullptr : std::make_unique<ClockRandom>()),
      m_ownBoxes(boxes ? nullptr : std::make_unique<ModalMessageBoxes>()),
      m_boxes(boxes ? *boxes : *m_ownBoxes),
      m_tour(*this, random ? *random : *m_ownRandom)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(captions::kMainWindowTitle);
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
    connect(&m_readerPace, &QTimer::timeout, this, &MainWindow::tellReader);

    m_autoPlayTimer.setObjectName(QStringLiteral("Timer1"));
    m_autoPlayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_autoPlayTimer, &QTimer::timeout, this, &MainWindow::autoPlayTick);

    layOutBoard();
    m_tour.restart(m_settings.start);
    tellReader();
}

MainWindow::~MainWindow()
{
    delete m_optionsDialog;
    delete m_aboutBox;
}

QSize MainWindow::ClientAreaSize()
{
    return {TwipsToPixels(layout::kClientWidthTwips), TwipsToPixels(layout::kClientHeightTwips)};
}

void MainWindow::buildControls(Canvas* client)
{
    // Created bottom to top: fills, then the marker, then lines, frame and labels over them.
    for (int i = 0; i < kSquareCount; ++i) {
        auto* fill = new ShapeControl(client, IndexedName("Shape3", i), ShapeControl::Kind::Rectangle);
        fill->setFill(ColourFromBgr(layout::kFillStartColourBgr));
        fill->setTwipsGeometry(layout::kFillDesignTwips, layout::kFillDesignTwips, layout::kFillSizeTwips,
                               layout::kFillSizeTwips);
        fill->hide();
        m_fills[i] = fill;
    }

    m_knightMarker = new ShapeControl(client, QStringLiteral("Shape1"), ShapeControl::Kind::Circle);
    m_knightMarker->setBorder(QApplication::palette().color(QPalette::Active, QPalette::Highlight),
                              layout::kMarkerBorderPixels);
    m_knightMarker->setFill(ColourFromBgr(layout::kMarkerFillColourBgr));
    m_knightMarker->setTwipsGeometry(layout::kMarkerDesignLeftTwips, layout::kMarkerDesignTopTwips,
                                     layout::kMarkerSizeTwips, layout::kMarkerSizeTwips);
    m_knightMarker->setAccessibleName(QStringLiteral("Knight"));

    for (const layout::GridLine& line : layout::kGridLines) {
        const double a = layout::kGridStartTwips;
        const double b = layout::kGridEndTwips;
        const double f = line.fixedTwips;
        const QString name = NumberedName("Line", line.number);
        const QColor colour = ColourFromBgr(layout::kGridColourBgr);
        auto* control = line.horizontal ? new LineControl(client, name, a, f, b, f, colour, layout::kGridWidthPixels)
                                        : new LineControl(client, name, f, a, f, b, colour, layout::kGridWidthPixels);
        if (line.number == layout::kLeftEdgeLine)
            m_leftEdge = control;
        if (line.number == layout::kTopEdgeLine)
            m_topEdge = control;
    }

    m_frame = new ShapeControl(client, QStringLiteral("Shape2"), ShapeControl::Kind::Rectangle);
    m_frame->setBorder(ColourFromBgr(layout::kFrameColourBgr), layout::kFrameWidthPixels);

    const QFont coordinateFont = BoardFont(layout::kCoordinatePoints, true);
    const QColor coordinateColour(ColourFromBgr(layout::kCoordinateColourBgr));
    for (int k = 0; k < kBoardSize; ++k) {
        const QString letter = QString::fromStdString(FileLetter(k));
        const QString digit = QString::number(kBoardSize - k);
        const auto make = [&](int number, const QString& caption, double left, double top) {
            auto* label = new LabelControl(client, NumberedName("Label", number), caption, coordinateFont,
                                           coordinateColour, true);
            MoveTwips(label, left, top);
            return label;
        };
        m_coordinates.above[k] = make(layout::kTopLetterLabels[k], letter, 0, layout::kTopLettersTopTwips);
        m_coordinates.below[k] = make(layout::kBottomLetterLabels[k], letter, 0, layout::kBottomLettersTopTwips);
        m_coordinates.left[k] = make(layout::kLeftDigitLabels[k], digit, layout::kLeftDigitsLeftTwips, 0);
        m_coordinates.right[k] = make(layout::kRightDigitLabels[k], digit, layout::kRightDigitsLeftTwips, 0);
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
        m_numbers[i] = label;
        m_board->setCell(RowOf(i), ColOf(i), label);
    }

    // The disabled look, grey on the face colour, in a grey dark enough to read.
    m_moveList = new MoveList(client, BoardFont(layout::kMoveListPoints, true),
                              ColourFromBgr(layout::kMoveListTextColourBgr));
    m_moveList->setGeometry(TwipsRect(layout::kMoveListLeftTwips, layout::kMoveListTopTwips,
                                      layout::kMoveListWidthTwips, layout::kMoveListHeightTwips));
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAccessibleName(QStringLiteral("Commands"));
    // Each item also names, to a screen reader, the key of the window that runs the same command.
    const auto add = [&](const char* name, const QString& caption, const char* key, void (MainWindow::*click)()) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(QLatin1String(name));
        SetCommandKey(action, QLatin1String(key));
        connect(action, &QAction::triggered, this, click);
        return action;
    };
    m_oneStepCommand = add("One_Step", captions::kOneStep, "Space", &MainWindow::oneStep);
    m_autoPlayCommand = add("Goo", captions::kAutoGoOn, "Enter", &MainWindow::toggleAutoPlay);
    m_newCommand = add("New", captions::kNew, "F2", &MainWindow::newTour);
    m_optionsCommand = add("Options", captions::kOptions, "F3", &MainWindow::showOptions);
    m_aboutCommand = add("About", captions::kAbout, "F1", &MainWindow::showAbout);
}

double MainWindow::boardLeftTwips() const
{
    return m_leftEdge->X1();
}

double MainWindow::boardTopTwips() const
{
    return m_topEdge->Y1();
}

void MainWindow::layOutBoard()
{
    const double pitch = layout::kSquarePitchTwips;
    for (int k = 0; k < kBoardSize; ++k) {
        LabelControl* top = m_coordinates.above[k];
        MoveTwips(top, (pitch - WidthTwips(top)) / 2 + boardLeftTwips() + pitch * k, TopTwips(top));
        LabelControl* left = m_coordinates.left[k];
        MoveTwips(left, LeftTwips(left), (pitch - HeightTwips(left)) / 2 + boardTopTwips() + pitch * k);
    }
    for (int k = 0; k < kBoardSize; ++k) {
        LabelControl* right = m_coordinates.right[k];
        MoveTwips(right, LeftTwips(right), TopTwips(m_coordinates.left[k]));
        LabelControl* bottom = m_coordinates.below[k];
        MoveTwips(bottom, LeftTwips(m_coordinates.above[k]), TopTwips(bottom));
    }
    const LineControl* top = m_topEdge;
    const LineControl* left = m_leftEdge;
    m_frame->setTwipsGeometry(boardLeftTwips() - layout::kFrameOutsideXTwips,
                              boardTopTwips() - layout::kFrameOutsideYTwips,
                              (top->X2() - top->X1()) + 2 * layout::kFrameOutsideXTwips,
                              (left->Y2() - left->Y1()) + 2 * layout::kFrameOutsideYTwips);
    for (int square = 0; square < kSquareCount; ++square) {
        LabelControl* label = m_numbers[square];
        MoveTwips(label, (pitch - WidthTwips(label)) / 2 + boardLeftTwips() + pitch * ColOf(square),
                  (pitch - HeightTwips(label)) / 2 + boardTopTwips() + pitch * RowOf(square));
    }
}

// --- what the tour draws ---------------------------------------------------------------------

void MainWindow::showNumber(Square square, const std::string& number, bool visited)
{
    m_numbers[square.index()]->setCaption(QString::fromStdString(number));
    describeSquare(square.index(), visited);
}

void MainWindow::describeSquare(int square, bool visited)
{
    // What a screen reader says of a square: its name, its number, and whether it is visited.
    // Every recount asks for all 64; building a name costs more than the recount, and a step
    // changes the number or the state of only a few squares.
    // The knight's square says where the tour stands first, and its own reading after.
    const QString number = m_numbers[square]->text();
    Described& described = m_described[square];
    const bool knight = square == m_knightSquare;
    if (described.number == number && described.visited == visited && !knight && !described.knight)
        return;
    described = {number, visited, knight};
    const QString reading = QStringLiteral("%1, %2, %3")
                                .arg(QString::fromStdString(SquareName(RowOf(square), ColOf(square))), number,
                                     visited ? QStringLiteral("visited") : QStringLiteral("free"));
    m_numbers[square]->setAccessibleName(knight ? m_toldStatus : reading);
    m_numbers[square]->setAccessibleDescription(knight ? reading : QString());
}

QString MainWindow::tourStatus() const
{
    const QString square = QString::fromStdString(SquareName(m_knight));
    if (m_tourOver)
        return QStringLiteral("Knight stopped on %1, %2 squares visited").arg(square).arg(m_moveCount);
    return QStringLiteral("Knight on %1, move %2").arg(square).arg(m_moveCount);
}

void MainWindow::tellReader()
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
    m_board->setCurrent(m_numbers[m_knightSquare]);
}

void MainWindow::tellReaderPaced()
{
    if (!m_readerBehind || m_readerPace.isActive())
        return;
    const qint64 since = m_readerTold.isValid() ? m_readerTold.elapsed() : kReaderPaceMs;
    if (since >= kReaderPaceMs)
        tellReader();
    else
        m_readerPace.start(int(kReaderPaceMs - since));
}

void MainWindow::unmarkVisited(Square square)
{
    m_fills[square.index()]->hide();
}

void MainWindow::clearMoveList()
{
    m_moveList->clear();
    m_tourOver = false;
}

void MainWindow::moveKnight(Square to)
{
    const double pitch = layout::kSquarePitchTwips;
    const QRectF marker = m_knightMarker->twipsGeometry();
    m_knightMarker->moveTwips(pitch * to.col + boardLeftTwips() + (pitch - marker.width()) / 2,
                              pitch * to.row + boardTopTwips() + (pitch - marker.height()) / 2);
    m_knightMarker->setAccessibleDescription(
        QStringLiteral("The knight stands on %1").arg(QString::fromStdString(SquareName(to))));
    m_knight = to;
    m_readerBehind = true;
}

void MainWindow::appendMove(Square to, int move)
{
    m_moveList->addEntry(QString::fromStdString(MoveEntry(to.row, to.col)));
    m_moveCount = move;
}

void MainWindow::markVisited(Square square, int move)
{
    ShapeControl* fill = m_fills[square.index()];
    const double pitch = layout::kSquarePitchTwips;
    fill->moveTwips(boardLeftTwips() + pitch * square.col + layout::kFillInsetTwips,
                    boardTopTwips() + pitch * square.row + layout::kFillInsetTwips);
    fill->setFillColour(QColor(kFillRed, FillGreen(move), kFillBlue));
    fill->show();
    describeSquare(square.index(), true);
}

void MainWindow::stopAutoPlay()
{
    setTimerInterval(0);
    m_autoPlayCommand->setText(captions::kAutoGoOn);
}

void MainWindow::carryOutPendingRestart()
{
    if (!m_restartPending)
        return;
    m_restartPending = false;
    m_tour.restart(m_settings.start);
    // The interval came with the restart: a running timer takes the new pace, a stopped one stays.
    if (autoPlayRunning())
        setTimerInterval(IntervalMilliseconds(m_settings.autoInterval));
}

void MainWindow::endTour(std::string_view message, MessageIcon icon)
{
    // Stopped before the box opens, so that no tick starts another step while it is open.
    stopAutoPlay();
    // The reader hears where the knight stopped before the message, and finds it there when the
    // window is active again.
    m_tourOver = true;
    tellReader();
    m_boxes.Show(this, std::string(message), icon, MessageButtons::Ok);
}

void MainWindow::takeStep()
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

bool MainWindow::autoPlayRunning() const
{
    return m_autoPlayTimer.interval() != 0;
}

void MainWindow::setTimerInterval(int ms)
{
    // A QTimer started with interval 0 would fire on every pass of the event loop: 0 means stopped.
    m_autoPlayTimer.setInterval(ms);
    if (ms == 0)
        m_autoPlayTimer.stop();
    else
        m_autoPlayTimer.start();
}

void MainWindow::oneStep()
{
    if (autoPlayRunning())
        return;
    takeStep();
    if (m_readerBehind)
        tellReader();
    else if (m_tourOver)
        m_board->canvas()->sendScreenReaderNotices();  // the recount after the end's message
}

void MainWindow::toggleAutoPlay()
{
    if (autoPlayRunning()) {
        stopAutoPlay();
        // Stopped: where the knight is now, not where it was at the last announcement.
        if (m_readerBehind)
            tellReader();
        return;
    }
    setTimerInterval(IntervalMilliseconds(m_settings.autoInterval));
    m_autoPlayCommand->setText(captions::kAutoGoOff);
}

void MainWindow::newTour()
{
    m_tour.restart(m_settings.start);
    if (autoPlayRunning())
        tellReaderPaced();
    else
        tellReader();
}

void MainWindow::showOptions()
{
    if (!m_optionsDialog) {
        m_optionsDialog = new OptionsDialog(m_settings, m_boxes);
        // However it closes, the main window is the active one again, which carries out a restart
        // that OK left pending: window managers do not all hand the keyboard back to it.
        connect(m_optionsDialog, &QDialog::finished, this, [this] { BringToFront(this); });
        connect(m_optionsDialog, &OptionsDialog::restartRequested, this, [this] { m_restartPending = true; });
        connect(m_optionsDialog, &OptionsDialog::restartCancelled, this, [this] { m_restartPending = false; });
    }
    ShowModeless(m_optionsDialog);
}

void MainWindow::showAbout()
{
    if (!m_aboutBox)
        m_aboutBox = new AboutBox();
    ShowModeless(m_aboutBox);
}

void MainWindow::autoPlayTick()
{
    takeStep();
    if (m_tourOver)
        m_board->canvas()->sendScreenReaderNotices();  // the recount after the end's message
    else
        tellReaderPaced();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Each key is compared on its own; Shift, Ctrl and Alt make no difference.
    const int key = event->key();
    if (key == Qt::Key_Space)
        oneStep();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        toggleAutoPlay();
    if (key == Qt::Key_F1)
        showAbout();
    if (key == Qt::Key_F2)
        newTour();
    if (key == Qt::Key_F3)
        showOptions();
    event->accept();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        carryOutPendingRestart();
        // After the toolkit has told the reader that the window has the focus, which it does once
        // this event is handled: the reader then hears where the tour stands.
        QMetaObject::invokeMethod(this, &MainWindow::tellReader, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The dialogs are windows of their own and would keep the program running: end it here.
    m_autoPlayTimer.stop();
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace tovrek
