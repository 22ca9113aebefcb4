#include <cstdio>

int main() {
    std::fprintf(stderr, "tesodj: sin subcomandos todavía\n");
    return 3;
}
