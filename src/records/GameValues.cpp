#include "records/GameValues.h"

GameValues GameValues::firstRun() {
    // Every other first-run value (music and the automatic hint off, landscape,
    // the sentinels for best times and moves, all six layouts enabled) is already
    // what construction gives.
    GameValues record;
    record.Animation = 1;
    record.Sound = 1;
    record.EndAnimation = true;
    return record;
}
