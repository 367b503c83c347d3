// The mode of the net wage dialog, chosen by the main menu entry that starts
// it: the net wage of a gross wage, or the gross wage of a wanted net wage.
#pragma once

namespace kalvora {

enum class Rechenmodus { Netto, NettoBrutto };

}  // namespace kalvora
