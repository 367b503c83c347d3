#include "engine/Direktvergleich.h"

namespace kalvora {

OhneDirektversicherung OhneDirektversicherungMerken(const Lohnfall& fall) {
  OhneDirektversicherung ohne;
  ohne.BruttoOhneDV = fall.Bruttolohn;
  ohne.SteuerpflOhneDV = fall.SteuerpflLohn;
  ohne.SVpflOhneDV = fall.SVpflLohn;
  ohne.LohnsteuerOhneDV = fall.Lohnsteuer;
  ohne.KirchensteuerOhneDV = fall.Kirchensteuer;
  ohne.NettoOhneDV = fall.Nettolohn;
  ohne.AbzugOhneDV = fall.AbzugZuzahlung;
  return ohne;
}

Ersparnis ErsparnisBerechnen(const OhneDirektversicherung& ohne, const Lohnfall& mit,
                             double dvBeitrag, const Pauschsteuer& pausch) {
  Ersparnis e;
  e.DVBeitrag = dvBeitrag;
  e.SteuerOhneDV = ohne.KirchensteuerOhneDV + ohne.LohnsteuerOhneDV;
  e.SteuerMitDV = mit.Kirchensteuer + mit.Lohnsteuer;
  e.Steuervorteil = e.SteuerOhneDV - mit.Lohnsteuer - mit.Kirchensteuer;
  e.AuszahlungOhneDV = ohne.AbzugOhneDV + ohne.NettoOhneDV;
  e.AuszahlungMitDV = mit.AbzugZuzahlung + mit.Nettolohn;
  e.PauschSteuer = pausch.PauschSteuer;
  e.Auszahlungsminderung = e.AuszahlungOhneDV - e.AuszahlungMitDV;
  e.EffektiverAufwand = e.AuszahlungOhneDV - e.AuszahlungMitDV + e.PauschSteuer;
  return e;
}

}  // namespace kalvora
