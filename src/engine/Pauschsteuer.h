// The flat-rate taxes on a direct insurance contribution.
#pragma once

namespace kalvora {

struct Pauschsteuer {
  double PauschLohnsteuer = 0;     // 15 % of the contribution, not rounded
  double PauschKirchensteuer = 0;  // flat-rate church tax, truncated to pfennigs
  double PauschSteuer = 0;         // their sum
};

// The flat-rate wage and church tax on `dvBeitrag`; church tax only when
// `kiStPflicht` is 1, at `kiStPauschSatz` percent of the flat-rate wage tax.
Pauschsteuer PauschsteuerBerechnen(double dvBeitrag, double kiStPflicht, double kiStPauschSatz);

}  // namespace kalvora
