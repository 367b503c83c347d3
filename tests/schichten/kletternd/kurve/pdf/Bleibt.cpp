// A file that stays within the layers: its includes are written from src/.
#include "kurve/KurveBild.h"
#include "kurve/pdf/Ebene..h"
