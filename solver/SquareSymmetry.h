#pragma once

// The mirrors and the half turn of a square board, each its own inverse. The move rule is
// unchanged by them: they take a cell's orthogonal neighbours to the image's orthogonal
// neighbours, and its diagonal ones to diagonal ones.
class SquareSymmetry {
public:
    enum Element { LeftRight, TopBottom, HalfTurn };
    static constexpr int Elements = 3;

    // The cell `element` takes `cell` to on a board of `size` × `size`.
    static constexpr int image(int size, Element element, int cell)
    {
        const int row = cell / size, column = cell % size;
        const int r = element == LeftRight ? row : size - 1 - row;
        const int c = element == TopBottom ? column : size - 1 - column;
        return r * size + c;
    }
};
