// KOLV: design and analysis of mechanically stabilized earth walls.

#include <cstdio>

int main(int, char**)
{
    std::printf("KOLV\n");
    return 0;
}
