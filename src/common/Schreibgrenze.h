// A file-size limit (ulimit -f) or a full disk ends a write, never the
// program: the write fails, the program says so and leaves its files whole.
#pragma once

#include <streambuf>

namespace kalvora {

// Ignores SIGXFSZ, so that a write over the file-size limit fails with EFBIG
// instead of killing the process without a word (and leaving a save's
// temporary file behind). Every program that writes files calls it first;
// the programs it starts get the signal's default action back (ProzessStart).
void DateigrenzeAlsSchreibfehler() noexcept;

// The output of a program that writes rows in blocks (the CSV writer hands
// over whole rows): a stream buffer without buffering of its own over the
// descriptor `fd`. Each block handed over goes out whole or not at all: a
// write that stops in the middle (the file-size limit, a full disk) is
// undone by cutting a regular file back to where the block began; a pipe
// keeps what it took. After the first failure nothing more is written;
// Fehler() gives the errno of that failure, 0 while all went well.
class BlockAusgabe final : public std::streambuf {
 public:
  explicit BlockAusgabe(int fd) noexcept : fd_(fd) {}
  int Fehler() const noexcept { return fehler_; }

 protected:
  std::streamsize xsputn(const char* daten, std::streamsize anzahl) override;
  int_type overflow(int_type zeichen) override;

 private:
  int fd_;
  int fehler_ = 0;
};

}  // namespace kalvora
