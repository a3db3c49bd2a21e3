#include "solver/recompute.h"

#include "app/state/bench_state.h"
#include "views/render.h"

namespace quendral {

void recomputeCircuit() {
    gRecomputeBusy = 1;
    gMotorTimer.setPeriod(0);
    renderExperiment(1);
    gRecomputeBusy = 0;
}

}  // namespace quendral
