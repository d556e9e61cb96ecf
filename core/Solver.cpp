#include "Solver.h"

#include "GameState.h"
#include "TargetPatterns.h"

Solver::Solver(int size, int pattern)
    : moves_(size), pattern_(pattern), target_(targetOf(size, pattern)), reached_(size * size)
{
    search();
}

PackedBoard Solver::targetOf(int size, int pattern)
{
    PackedBoard board = 0;
    for (int i = 0; i < size * size; ++i)
        if (TargetPatterns::targetValue(pattern, size, i) == CellDiag)
            board |= PackedBoard(1) << i;
    return board;
}

void Solver::search()
{
    const int cells = moves_.cells();
    BoardSet layer(cells), next(cells);
    layer.insert(target_);
    reached_.insert(target_);
    for (int d = 0; !layer.empty(); ++d) {
        record(layer, d);
        next.clear();
        for (int cell = 0; cell < cells; ++cell)
            next.addMovedBy(layer, moves_, cell);
        next.remove(reached_);
        reached_.add(next);
        std::swap(layer, next);
    }
}

void Solver::record(const BoardSet& layer, int distance)
{
    layers_.push_back(layer.count());
    farthest_ = distance;
    while ((distance >> planes_.size()) != 0)
        planes_.emplace_back(moves_.cells());
    for (size_t p = 0; p < planes_.size(); ++p)
        if ((distance >> p) & 1)
            planes_[p].add(layer);
}

int Solver::distance(PackedBoard board) const
{
    if (board >> moves_.cells() || !reached_.contains(board))
        return Unreachable;
    int d = 0;
    for (size_t p = 0; p < planes_.size(); ++p)
        d |= int(planes_[p].contains(board)) << p;
    return d;
}

int Solver::bestMove(PackedBoard board) const
{
    const int d = distance(board);
    if (d <= 0)
        return -1;
    for (int cell = 0; cell < moves_.cells(); ++cell)
        if (distance(moves_.after(board, cell)) == d - 1)
            return cell;
    return -1;
}

int Solver::farthestOf(const BoardSet& boards) const
{
    for (int d = farthest_; d >= 0; --d)
        for (size_t w = 0; w < boards.words(); ++w) {
            uint64_t atD = reached_.word(w) & boards.word(w);
            for (size_t p = 0; p < planes_.size(); ++p)
                atD &= (d >> p) & 1 ? planes_[p].word(w) : ~planes_[p].word(w);
            if (atD)
                return d;
        }
    return Unreachable;
}

int64_t Solver::reachable() const
{
    int64_t n = 0;
    for (int64_t k : layers_)
        n += k;
    return n;
}

size_t Solver::bytes() const
{
    size_t n = reached_.bytes();
    for (const BoardSet& plane : planes_)
        n += plane.bytes();
    return n;
}
