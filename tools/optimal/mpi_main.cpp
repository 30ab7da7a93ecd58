// quaddig_optimal on the ranks of MPI: the same command line, the rounds of --part-bounds shared
// among the ranks (mpirun -np 15 quaddig_optimal_mpi quaddig2 --part-bounds ... --threads 1).
// Rank 0 writes the checkpoint, the proof and every line the command prints.

#include "optimal_command.h"

#include <mpi.h>

#include <climits>
#include <stdexcept>

namespace quaddig {
namespace {

class MpiSharing : public RoundSharing {
public:
    MpiSharing()
    {
        MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
        MPI_Comm_size(MPI_COMM_WORLD, &size_);
    }

    int process() const override { return rank_; }
    int processes() const override { return size_; }

    std::vector<std::string> everyones(const std::string& mine) override
    {
        if (mine.size() > std::size_t(INT_MAX))
            throw std::runtime_error("a round's sets are too many to hand on at once");
        int length = int(mine.size());
        std::vector<int> lengths(static_cast<std::size_t>(size_));
        MPI_Allgather(&length, 1, MPI_INT, lengths.data(), 1, MPI_INT, MPI_COMM_WORLD);
        std::vector<int> starts(static_cast<std::size_t>(size_));
        long total = 0;
        for (int rank = 0; rank < size_; ++rank) {
            starts[std::size_t(rank)] = int(total);
            total += lengths[std::size_t(rank)];
        }
        if (total > long(INT_MAX))
            throw std::runtime_error("a round's sets are too many to hand on at once");
        std::string all(std::size_t(total), '\0');
        MPI_Allgatherv(mine.data(), length, MPI_CHAR, all.data(), lengths.data(), starts.data(), MPI_CHAR,
                       MPI_COMM_WORLD);
        std::vector<std::string> byRank;
        for (int rank = 0; rank < size_; ++rank)
            byRank.push_back(all.substr(std::size_t(starts[std::size_t(rank)]), std::size_t(lengths[std::size_t(rank)])));
        return byRank;
    }

private:
    int rank_ = 0;
    int size_ = 1;
};

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    int provided = 0;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    int status = 0;
    {
        quaddig::MpiSharing sharing;
        status = quaddig::optimalCommand(argc, argv, &sharing);
    }
    MPI_Finalize();
    return status;
}
