#include "common/AsignadorMemoria.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace teso {

void AjustarAsignadorMemoria() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it each time such a block is freed.
    constexpr int kBloqueDelSistema = 4 << 20;
    ::mallopt(M_MMAP_THRESHOLD, kBloqueDelSistema);
#endif
}

}  // namespace teso
