// The places the program continues at when a screen or a step is abandoned.
// Each is thrown and caught by the owner of the place.
#pragma once

namespace kalvora {

// ESC in a field, a failed viewer, a printer time-out on the result print-out:
// the main menu is built anew. Caught by the main menu loop.
struct WeiterImHauptmenue {};
// The key prompt of the result screen (a failed result print-out).
struct WeiterAmErgebnis {};
// The end of the table printing (abandoned print-out of a table).
struct WeiterAmTabellenende {};
// The end of the table printing just after its page end.
struct WeiterNachSeitenende {};

// The program ends. With nachricht the last screen holds a message that must
// stay readable after the terminal is given back.
struct Programmende {
  int code = 0;
  bool nachricht = false;
};

}  // namespace kalvora
