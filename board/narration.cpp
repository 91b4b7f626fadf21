#include "board/narration.h"

#include "board/board.h"
#include "controls/graphiccontrol.h"
#include "controls/labelcontrol.h"
#include "controls/shapecontrol.h"
#include "screenreader/announcement.h"

namespace tovrek {

namespace {

// During auto-play the knight's place is announced no more often than this: about the time a screen
// reader takes to speak it, so that each announcement ends before the next one.
constexpr int kAnnouncementPaceMs = 2000;

}  // namespace

Narration::Narration(Board& board)
    : m_board(board), m_announcement(new Announcement(board.squares()->canvas(), QStringLiteral("Announcement")))
{
    m_pace.setSingleShot(true);
    connect(&m_pace, &QTimer::timeout, this, &Narration::announceStatus);
}

void Narration::squareShown(Square square, bool visited)
{
    describe(square.index(), visited);
}

void Narration::knightMoved(Square to)
{
    m_board.knightMarker()->setAccessibleDescription(
        tr("The knight stands on %1").arg(QString::fromStdString(squareName(to))));
    m_knight = to;
    m_behind = true;
}

void Narration::moveCounted(int move)
{
    m_moveCount = move;
}

void Narration::tourRestarted()
{
    m_tourOver = false;
}

void Narration::tourEnded()
{
    m_tourOver = true;
    // No announcement: the end's message box is announced, and a screen reader may speak it before
    // anything announced just now. The knight's square's accessible name says where the tour
    // stopped once the window is active again.
    markAnnounced();
    sendNotices();
}

void Narration::describe(int square, bool visited)
{
    // Every recount asks for all 64; building a name costs more than the recount, and a step
    // changes the number or the state of only a few squares.
    LabelControl* label = m_board.number(squareAt(square));
    const QString number = label->text();
    Described& described = m_described[square];
    const bool knight = square == m_announcedSquare;
    if (described.number == number && described.visited == visited && !knight && !described.knight)
        return;
    described = {number, visited, knight};
    // The number follows what it counts, as a label: a count before its noun would take a plural
    // form, which Qt chooses for whole numbers only, and the number may be 6.5.
    const QString reading = tr("%1, onward moves %2, %3",
                               "a square's reading: its name, its count of free onward moves (6.5), visited or free")
                                .arg(QString::fromStdString(squareName(squareAt(square))), number,
                                     visited ? tr("visited") : tr("free"));
    // Names only: a screen reader announces a new description of the focused cell at once, and Qt
    // 6.4's AT-SPI bridge sends the PropertyChange with the object's path in place of the new
    // description.
    label->setAccessibleName(knight ? m_announcedStatus : reading);
}

QString Narration::tourStatus() const
{
    const QString square = QString::fromStdString(squareName(m_knight));
    if (m_tourOver)
        return tr("Knight stopped on %1, %n squares visited", nullptr, m_moveCount).arg(square);
    // With the number the knight's square shows, in the same place as in every square's name.
    return tr("Knight on %1, onward moves %2, move %3",
              "where the tour stands: the knight's square, its count of free onward moves (5.5), the move's number")
        .arg(square, m_board.number(m_knight)->text(), QString::number(m_moveCount));
}

void Narration::autoPlayStarted(int intervalMs)
{
    m_announcement->say(tr("Auto-play on, every %n milliseconds", nullptr, intervalMs));
}

void Narration::autoPlayStopped()
{
    announceStatusAfter(tr("Auto-play off. "));
}

void Narration::newTourStarted()
{
    announceStatusAfter(tr("New tour. "));
}

void Narration::announceMoves(const QStringList& squares)
{
    m_announcement->say(tr("Moves: %1").arg(squares.join(tr(", ", "between the squares of the moves said"))));
}

void Narration::announceStatus()
{
    announceStatusAfter(QString());
}

void Narration::announceStatusAfter(const QString& news)
{
    markAnnounced();
    // Announced, not focused: a screen reader reads the whole row when the focus moves to a cell of
    // another row, and the knight changes rows with every move. The focus stays where the user
    // walked. Nothing is announced while another window is active: the knight's square's name
    // is read when the window is activated again.
    if (m_board.squares()->hasFocus())
        m_announcement->say(news + m_announcedStatus);
    sendNotices();
}

void Narration::markAnnounced()
{
    // Announced now: a paced announcement still pending would repeat it.
    m_pace.stop();
    m_sinceAnnouncement.start();
    m_behind = false;
    // The announced square keeps this name until the next announcement: a screen reader may read it
    // a moment later, when auto-play has moved the knight on.
    const int left = m_announcedSquare;
    m_announcedSquare = m_knight.index();
    m_announcedStatus = tourStatus();
    // Each square keeps the visited state it was last described with.
    if (left >= 0 && left != m_announcedSquare)
        describe(left, m_described[left].visited);
    describe(m_announcedSquare, m_described[m_announcedSquare].visited);
}

void Narration::returnToKnight()
{
    markAnnounced();
    m_board.squares()->setCurrent(m_board.number(m_knight));
}

void Narration::walk(int rows, int columns)
{
    m_board.squares()->moveCurrent(rows, columns);
}

void Narration::announceStatusPaced()
{
    if (!m_behind || m_pace.isActive())
        return;
    const qint64 since = m_sinceAnnouncement.isValid() ? m_sinceAnnouncement.elapsed() : kAnnouncementPaceMs;
    if (since >= kAnnouncementPaceMs)
        announceStatus();
    else
        m_pace.start(int(kAnnouncementPaceMs - since));
}

void Narration::sendNotices()
{
    m_board.squares()->canvas()->sendScreenReaderNotices();
}

}  // namespace tovrek
