#include "optimal_command.h"

int main(int argc, char** argv)
{
    return quaddig::optimalCommand(argc, argv, nullptr);
}
