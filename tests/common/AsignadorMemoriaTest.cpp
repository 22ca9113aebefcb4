// A large block, once freed, goes back to the system: a run that frees its orders and keys does
// not leave them held by the allocator for the next run of the session. A block of a megabyte,
// taken and freed over and over (the deflated blocks of an archive), stays with the allocator
// instead of being faulted in again each time.
#include "common/AsignadorMemoria.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <vector>

namespace teso {
namespace {

/// The bytes of this process in memory, as the system counts them.
std::size_t Residente() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0;
    std::size_t paginas = 0;
    statm >> total >> paginas;
    return paginas * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// The pages this thread has had the system fill in so far.
long PaginasTraidas() {
    rusage uso{};
    ::getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

/// The allocator as the programs set it; glibc's own, which the address sanitizer replaces.
class AsignadorMemoria : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "con el sanitizador, la memoria la asigna él";
#endif
        AjustarAsignadorMemoria();
    }
};

TEST_F(AsignadorMemoria, UnBloqueGrandeLiberadoVuelveAlSistema) {
    constexpr std::size_t kBloque = std::size_t{8} << 20U;
    // Left to itself, the allocator gives the second block from its own heap and keeps it.
    for (int vez = 1; vez <= 3; ++vez) {
        const std::size_t antes = Residente();
        {
            const std::vector<char> bloque(kBloque, 'x');  // every page written
            ASSERT_GE(Residente(), antes + kBloque * 3 / 4) << vez;
        }
        EXPECT_LT(Residente(), antes + kBloque / 4) << vez;
    }
}

TEST_F(AsignadorMemoria, UnBloqueMedianoLiberadoSeUsaDeNuevoSinTraerSusPaginas) {
    constexpr std::size_t kBloque = std::size_t{1} << 20U;
    const long paginasPorBloque = static_cast<long>(kBloque) / ::sysconf(_SC_PAGESIZE);
    { const std::vector<char> primero(kBloque, 'x'); }
    // With only its threshold fixed, the allocator keeps 128 KB free at a heap's top: each freed
    // block goes back to the system and the next one is faulted in again.
    const long antes = PaginasTraidas();
    for (int vez = 0; vez < 8; ++vez) {
        const std::vector<char> bloque(kBloque, 'x');  // every page written
        ASSERT_EQ(bloque.back(), 'x');
    }
    EXPECT_LT(PaginasTraidas() - antes, paginasPorBloque);
}

}  // namespace
}  // namespace teso
