// Printing a tax table on the session's printer while the screen watches F3.
#pragma once

namespace kalvora {

struct Sitzung;

// Prints table `tabelle` (1 to 10) from `vonDM` to `bisDM` with the control
// strings of the printer type: F3 between every two printer outputs pauses
// the printing with the abandon-or-continue question, and a printer fault
// goes through the error handler, which may repeat the failed line or abandon
// the printing. However it ends, the print-out gets its DruckerEnde (a fault
// there is passed over). The rows are computed on a case of their own; the
// session's case is not touched.
void TabelleAusdrucken(Sitzung& s, int tabelle, double vonDM, double bisDM);

}  // namespace kalvora
