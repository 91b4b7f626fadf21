#include "board/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <algorithm>

#include "board/board.h"
#include "board/captions.h"
#include "board/commands.h"
#include "board/layout.h"
#include "board/narration.h"
#include "board/walk.h"
#include "controls/fonts.h"
#include "controls/graphiccontrol.h"
#include "controls/twips.h"
#include "desktop/menubarstyle.h"
#include "desktop/toplevel.h"
#include "engine/random.h"
#include "screenreader/installation.h"
#include "screenreader/menureading.h"

namespace tovrek {

MainWindow::MainWindow(RandomSource* random, MessageBoxes* boxes)
    : m_ownRandom(random ? nullptr : std::make_unique<ClockRandom>()),
      m_ownBoxes(boxes ? nullptr : std::make_unique<ModalMessageBoxes>()),
      m_boxes(boxes ? *boxes : *m_ownBoxes),
      m_tour(*this, random ? *random : *m_ownRandom),
      m_secondaryWindows(*this, m_settings, m_boxes)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(captions::caption(captions::kMainWindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    installScreenReading();

    auto* client = new Canvas(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientAreaSize());
    client->setFocusPolicy(Qt::NoFocus);
    client->setAccessibleName(tr("Knight's tour"));
    setCentralWidget(client);
    m_board = std::make_unique<Board>(client);
    m_narration = std::make_unique<Narration>(*m_board);
    m_walk = std::make_unique<BoardWalk>(*this, *m_board, *m_narration);
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepFixedSize(this);

    m_autoPlayTimer.setObjectName(QStringLiteral("Timer1"));
    m_autoPlayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_autoPlayTimer, &QTimer::timeout, this, &MainWindow::autoPlayTick);

    m_board->layOut();
    m_tour.restart(m_settings.start);
    m_walk->returnToKnight();

    connect(&m_secondaryWindows, &SecondaryWindows::restartRequested, this, [this] { m_restartPending = true; });
    connect(&m_secondaryWindows, &SecondaryWindows::restartCancelled, this, [this] { m_restartPending = false; });
}

MainWindow::~MainWindow() = default;

QSize MainWindow::clientAreaSize()
{
    return {twipsToPixels(layout::kClientWidthTwips), twipsToPixels(layout::kClientHeightTwips)};
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAccessibleName(tr("Commands"));
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    nameInheritedFace(bar);
    for (const Command& command : commands()) {
        if (!command.objectName)
            continue;
        QAction* action = bar->addAction(captions::caption(command.caption));
        action->setObjectName(QLatin1String(command.objectName));
        // The item also names, to a screen reader, the key of the window that runs the same command.
        setCommandKey(action, keyName(command));
        connect(action, &QAction::triggered, this, [this, &command] { run(command); });
        // The one command with a state, which its caption shows.
        if (command.otherCaption)
            m_autoPlayCommand = action;
    }
}

// --- what the tour draws ---------------------------------------------------------------------

void MainWindow::showNumber(Square square, const std::string& number, bool visited)
{
    m_board->showNumber(square, number);
    m_narration->squareShown(square, visited);
}

void MainWindow::clearMoveList()
{
    // A new tour: the walk, if any, is over.
    m_walk->end();
    m_board->clearMoveList();
    m_narration->tourRestarted();
}

void MainWindow::appendMove(Square to, int move)
{
    m_board->appendMove(to);
    m_narration->moveCounted(move);
}

void MainWindow::markVisited(Square square, int move)
{
    m_board->markVisited(square, move);
    m_narration->squareShown(square, true);
}

void MainWindow::unmarkVisited(Square square)
{
    m_board->unmarkVisited(square);
}

void MainWindow::moveKnight(Square to)
{
    m_board->moveKnight(to);
    m_narration->knightMoved(to);
}

// --- what a step leads to --------------------------------------------------------------------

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

void MainWindow::endTour(std::string_view message, MessageIcon icon)
{
    // Stopped before the box opens, so that no tick starts another step while it is open.
    stopAutoPlay();
    // Screen readers announce the message box; where the knight stopped is announced once the main
    // window is active again.
    m_narration->tourEnded();
    m_boxes.show(this, std::string(message), icon, MessageButtons::Ok);
}

void MainWindow::carryOutPendingRestart()
{
    if (!m_restartPending)
        return;
    m_restartPending = false;
    m_tour.restart(m_settings.start);
    // The interval came with the restart: a running timer takes the new pace, a stopped one stays.
    if (autoPlayRunning())
        setTimerInterval(intervalMilliseconds(m_settings.autoInterval));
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

void MainWindow::stopAutoPlay()
{
    setTimerInterval(0);
    m_autoPlayCommand->setText(captions::caption(captions::kAutoGoOn));
}

void MainWindow::oneStep()
{
    if (autoPlayRunning())
        return;
    takeStep();
    if (m_narration->behind())
        m_narration->announceStatus();
    else if (m_narration->tourOver())
        m_narration->sendNotices();  // the recount after the end's message
}

void MainWindow::toggleAutoPlay()
{
    if (autoPlayRunning()) {
        stopAutoPlay();
        // Stopped: where the knight is now, not where it was at the last announcement.
        m_narration->autoPlayStopped();
        return;
    }
    setTimerInterval(intervalMilliseconds(m_settings.autoInterval));
    m_autoPlayCommand->setText(captions::caption(captions::kAutoGoOff));
    m_narration->autoPlayStarted(m_autoPlayTimer.interval());
}

void MainWindow::newTour()
{
    m_tour.restart(m_settings.start);
    m_narration->newTourStarted();
}

void MainWindow::showOptions()
{
    m_secondaryWindows.showOptions();
}

void MainWindow::showAbout()
{
    m_secondaryWindows.showAbout();
}

void MainWindow::announceMoves()
{
    m_narration->announceMoves(m_board->moves());
}

void MainWindow::autoPlayTick()
{
    takeStep();
    if (m_narration->tourOver())
        m_narration->sendNotices();  // the recount after the end's message
    else
        m_narration->announceStatusPaced();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Shift, Ctrl and Alt make no difference.
    for (const Command& command : commands())
        if (std::find(command.keys.begin(), command.keys.end(), event->key()) != command.keys.end())
            run(command);
    m_walk->takeKey(event->key());
    event->accept();
}

void MainWindow::run(const Command& command)
{
    m_walk->end();
    (this->*command.run)();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        carryOutPendingRestart();
        // Queued: Qt sends the window's focus to assistive technology once this event is handled,
        // and the announcement of where the tour stands is to follow it.
        QMetaObject::invokeMethod(m_walk.get(), &BoardWalk::returnToKnight, Qt::QueuedConnection);
    }
    // The walk is over once the keys go elsewhere: to the menu bar, or to another window.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::WindowDeactivate)
        m_walk->end();
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The desktop's colour scheme has changed: the board follows it where its colours read.
    if (event->type() == QEvent::PaletteChange && m_board)
        m_board->followPalette(palette());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The dialogs are windows of their own and would keep the program running: end it here.
    m_autoPlayTimer.stop();
    // On Wayland the windows are left to the compositor as the process ends (app/main.cpp): one
    // destroyed here could race Qt 6.4's event thread over its last frame (hideWhenFrameIsDone).
    event->setAccepted(!onWayland());
    QCoreApplication::exit(0);
}

}  // namespace tovrek
