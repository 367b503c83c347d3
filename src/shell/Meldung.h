// The help line (row 21): what is written there and the one-key prompts that
// wait at its end.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/Taste.h"

namespace kalvora {

struct Sitzung;

// Writes a text (code page 437) at row 21, column 3 in the message colours;
// the normal text colours follow.
void Hinweis(Sitzung& s, std::string_view cp437);

// Waits for one key of any kind with the cursor visible at row 21, column
// `spalte`.
Taste TasteAmHinweis(Sitzung& s, int spalte);

// A key a prompt takes besides its letters, and the answer it stands for.
struct Tastenwahl {
  Taste taste;
  char antwort;
};

// The one-key prompt: waits as TasteAmHinweis until a letter of `buchstaben`
// (upper case; each is taken in either case) or a key of `weitere` is
// pressed, and returns that letter in upper case or the key's answer. Every
// other key is ignored.
char Rueckfrage(Sitzung& s, int spalte, std::string_view buchstaben,
                std::initializer_list<Tastenwahl> weitere = {});

// Shows the Enter sign at row 21, column 53 in the message colours and waits
// for one key of any kind, which is consumed.
void TasteAbwarten(Sitzung& s);

// Clears the help line, shows the message (code page 437) in the message
// colours, waits for a key and puts HilfeESC back.
void HinweisMelden(Sitzung& s, const std::string& text);

}  // namespace kalvora
