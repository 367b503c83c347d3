// The parts of the Python module _kalvora, each binding its own functions.
#pragma once

#include <pybind11/pybind11.h>

#include "masterdata/Stammdaten.h"

namespace kalvora {

// The master data as Python sees them: a record that only ever holds values
// its file can hold.
struct PyStamm {
  Stammdaten stamm;
};

void StammBinden(pybind11::module_& m);
void JobsBinden(pybind11::module_& m);
void KurveBinden(pybind11::module_& m);
void NachweisBinden(pybind11::module_& m);

}  // namespace kalvora
