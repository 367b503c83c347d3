// A file of the engine that climbs out of its folder, for the layer test:
// both includes compile from src/engine without the check.
#include "../shell/Schirm.h"
#include "engine/../shell/Farben.h"
#include "engine/Tarif.h"
