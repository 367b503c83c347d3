"""The same cases in both Rechtskreise, worked by hand, for every face (the
Python module, the Dask path, kalvora-rechner and the page): class I, no
church tax exemption, the shipped master data (church tax 9 %, AOK 13.9 %,
care 0 %, chamber levy 0.15 % from 560 DM up to 8.55 DM).

Ceilings a month: West 7600 (pension, unemployment) and 5700 (health, care);
East 5900 and 4425. A day is 1/30 of a month rounded to the pfennig (West
253.33 and 190; East 196.666.. -> 196.67 and 147.50), a year 12 months
(West 91200 and 68400; East 70800 and 53100). Wage and church tax are the
same in both.

6000 DM a month: annual wage 12 x 6000.01 = 72000.12, step end 72037.99;
provision lump sum 0 + 2610 + 1305 = 3915, stepped 3888; ZvE 72037.99 - 2000
- 108 - 3888 = 66041.99, step 65988, y = 5.7888, p = 879.550, tax
floor(5.7888 x 2779.55 + 472) = 16562; 16562 / 12 = 1380.16; church tax 9 %
= 124.21; chamber levy 0.15 % = 9.00, capped at 8.55.
  West: KV 13.9 x 5700 / 2 % = 396.15, RV 9.6 % of 6000 = 576.00, AV 3.25 %
        = 195.00; net 6000 - 2680.07 = 3319.93.
  Ost:  KV 13.9 x 4425 / 2 % = 307.5375 -> 307.54, RV 9.6 % of 5900 = 566.40,
        AV 3.25 % of 5900 = 191.75; net 6000 - 2578.61 = 3421.39.
Day table, 1000 DM for 5 days, 2 child allowances: annual wage 360 x 200.01,
step end 72037.99, lump sum 3888, child allowances 8208; ZvE 57833.99, step
57780, y = 4.968, p = 754.837, tax 13661; a day 37.94, x 5 = 189.70; church
tax 9 % of (189.70 - 0.83 x 2 x 5 = 8.29) = 16.32; chamber levy 1.50.
  West: ceilings 5 x 190 = 950 and 5 x 253.33 = 1266.65 (not reached): KV
        66.025 -> 66.03, RV 96.00, AV 32.50; net 597.95.
  Ost:  ceilings 5 x 147.50 = 737.50 and 5 x 196.67 = 983.35: KV 51.25625 ->
        51.26, RV 94.4016 -> 94.40, AV 31.958875 -> 31.96; net 614.86.
Year table, 80000 DM: step end 80029.99, lump sum 3888, ZvE 74033.99, step
73980, y = 6.588, p = 1000.980, tax 19583; church tax 1762.47; no chamber
levy in the year table.
  West: KV 13.9 x 68400 / 2 % = 4753.80, RV 7680.00, AV 2600.00; net 43620.73.
  Ost:  KV 13.9 x 53100 / 2 % = 3690.45, RV 9.6 % of 70800 = 6796.80, AV
        2301.00; net 45866.28.
"""

EINGABEN = ["Steuertabelle", "TageWochen", "Steuerklasse", "Kinderfreibetraege", "Bruttolohn",
            "Rechtskreis"]
BETRAEGE = ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag", "PVBeitrag",
            "AKBeitrag", "Nettolohn"]

# (inputs, figures) as kalvora-rechner writes them.
FAELLE = [
    (["1", "0", "1", "0", "6000", "West"],
     ["1380.16", "124.21", "396.15", "576.00", "195.00", "0.00", "8.55", "3319.93"]),
    (["1", "0", "1", "0", "6000", "Ost"],
     ["1380.16", "124.21", "307.54", "566.40", "191.75", "0.00", "8.55", "3421.39"]),
    (["2", "5", "1", "2", "1000", "West"],
     ["189.70", "16.32", "66.03", "96.00", "32.50", "0.00", "1.50", "597.95"]),
    (["2", "5", "1", "2", "1000", "Ost"],
     ["189.70", "16.32", "51.26", "94.40", "31.96", "0.00", "1.50", "614.86"]),
    (["4", "0", "1", "0", "80000", "West"],
     ["19583.00", "1762.47", "4753.80", "7680.00", "2600.00", "0.00", "0.00", "43620.73"]),
    (["4", "0", "1", "0", "80000", "Ost"],
     ["19583.00", "1762.47", "3690.45", "6796.80", "2301.00", "0.00", "0.00", "45866.28"]),
]


def csv():
    """The cases as one CSV file of kalvora-rechner lohn."""
    return ",".join(EINGABEN) + "\n" + "".join(",".join(e) + "\n" for e, _ in FAELLE)
