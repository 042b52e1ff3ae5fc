// One link test as the host receives it from ExecNetTest: what it acts on and what it does.
#pragma once

#include "sim/codes.h"

namespace sim {

struct TestRequest {
    TargetKind kind = TargetKind::Station;
    int number = kHostStationTarget;  // a station number, kHostStationTarget, a group number or 0
    Operation operation = Operation::LinkStart;
};

}  // namespace sim
