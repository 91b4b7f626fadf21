#include "board/walk.h"

#include <QSignalBlocker>
#include <QWidget>

#include "board/board.h"
#include "board/narration.h"
#include "controls/graphiccontrol.h"

namespace tovrek {

BoardWalk::BoardWalk(QWidget& window, Board& board, Narration& narration)
    : m_window(window), m_board(board), m_narration(narration)
{
    connect(m_board.squares(), &ControlTable::currentSet, this, &BoardWalk::show);
}

void BoardWalk::takeKey(int key)
{
    static constexpr struct {
        int key;
        int rows;
        int columns;
    } kWalks[] = {{Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}, {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}};
    for (const auto& walk : kWalks)
        if (key == walk.key) {
            m_narration.walk(walk.rows, walk.columns);
            show(m_board.squares()->current());
        }
}

void BoardWalk::end()
{
    m_board.endWalk();
}

void BoardWalk::returnToKnight()
{
    const QSignalBlocker noWalk(m_board.squares());
    m_narration.returnToKnight();
}

void BoardWalk::show(GraphicControl* cell)
{
    // Only where the user sees the board take the keys.
    if (cell && m_window.isActiveWindow() && m_window.hasFocus())
        m_board.showWalk(squareAt(cell->cellIndex()));
}

}  // namespace tovrek
