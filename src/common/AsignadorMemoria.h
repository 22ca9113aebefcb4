#pragma once

namespace teso {

/// Has the memory allocator take blocks of 4 MB and more straight from the system and give
/// them back as soon as they are freed. Left to itself, the allocator keeps a large block once
/// freed (and serves later ones from its own heaps, where they stay): a run of a large payroll
/// then peaked 20-30 MB higher than what it held at once, and a desktop session of several runs
/// went on growing (at 100,000 agents, from 62 MB in the first run to 98 MB in the fifth). Blocks
/// this large are few (a table's order, an index's keys, a grouping's table), so asking the
/// system for each costs no measurable time. Smaller blocks freed at the top of a heap are kept
/// there up to 8 MB, for the next ones to use without faulting their pages in again. Called
/// once, first thing in `main`.
void AjustarAsignadorMemoria();

}  // namespace teso
