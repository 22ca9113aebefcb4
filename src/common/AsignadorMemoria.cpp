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
    // Fixing it also fixes the free room kept at the top of each heap at glibc's starting 128 KB:
    // every smaller block freed there (a megabyte of deflated data, a grouping's table) would go
    // back to the system and be faulted in again page by page when the next one is taken. glibc
    // keeps twice its threshold there when it moves the threshold itself.
    ::mallopt(M_TRIM_THRESHOLD, 2 * kBloqueDelSistema);
#endif
}

}  // namespace teso
