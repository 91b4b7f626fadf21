#include "squares.h"

namespace tovrek {

std::string FileLetter(int col)
{
    if (!OnBoard(col))
        return {};
    return std::string(1, static_cast<char>('A' + col));
}

std::string SquareName(int row, int col)
{
    std::string name = FileLetter(col);
    name.append(std::to_string(kBoardSize - row));
    return name;
}

}  // namespace tovrek
