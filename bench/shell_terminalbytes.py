#!/usr/bin/env python3
"""Bytes the program sends to an 80x25 terminal: the first menu, a bar move, the
menu built anew, a full repaint after a resize, one typed digit in a field; and
the start-up time to the first menu. Usage: shell_terminalbytes.py BUILD_DIR"""
import fcntl, os, pty, select, struct, sys, tempfile, termios, time

STAMM = b'"AOK",13.4,"BEK",13.2,"DAK",13.6,"TK",12.8,"IKK",13.1,0\r\n9,7,.15,560,8.55,1,2\r\n'


def groesse(fd, zeilen, spalten):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", zeilen, spalten, 0, 0))


def starten(programm, ordner):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(ordner)
        os.environ.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        os.execv(programm, [programm])
    groesse(fd, 25, 80)
    return pid, fd


def lesen_bis_ruhe(fd, ruhe=0.3, ende=None):
    """Reads until nothing came for `ruhe` seconds (or `ende` was seen)."""
    daten = b""
    while True:
        r, _, _ = select.select([fd], [], [], ruhe)
        if not r:
            return daten
        try:
            stueck = os.read(fd, 65536)
        except OSError:
            return daten
        if not stueck:
            return daten
        daten += stueck
        if ende is not None and ende in daten:
            return daten + lesen_bis_ruhe(fd, ruhe)


def main():
    bin_dir = os.path.abspath(os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build/release", "bin"))
    ordner = tempfile.mkdtemp()
    with open(os.path.join(ordner, "Stamm.dat"), "wb") as f:
        f.write(STAMM)

    start = time.monotonic()
    pid, fd = starten(os.path.join(bin_dir, "kalvora"), ordner)
    erstes = b""
    while "Bitte wählen".encode() not in erstes:
        erstes += os.read(fd, 65536)
    bis_menue = time.monotonic() - start
    erstes += lesen_bis_ruhe(fd)
    print(f"start-up to the first menu: {bis_menue * 1000:.1f} ms")
    print(f"first menu (whole screen): {len(erstes)} bytes")

    os.write(fd, b"\x1bOB")
    print(f"bar one entry down: {len(lesen_bis_ruhe(fd))} bytes")
    # On to "Bedienungshinweise": without the file in the folder the entry
    # returns at once and the menu is built anew.
    os.write(fd, b"\x1bOB" * 4)
    lesen_bis_ruhe(fd)
    os.write(fd, b"\r")
    print(f"menu built anew after an entry: {len(lesen_bis_ruhe(fd))} bytes")
    groesse(fd, 25, 81)
    os.kill(pid, 28)  # SIGWINCH
    lesen_bis_ruhe(fd)
    groesse(fd, 25, 80)
    os.kill(pid, 28)
    print(f"full menu repaint (resize): {len(lesen_bis_ruhe(fd))} bytes")
    os.write(fd, b"\x1bOA\r")  # Ende
    lesen_bis_ruhe(fd)
    os.waitpid(pid, 0)

    probe = os.path.join(bin_dir, "kalvora_feldprobe")
    if os.path.exists(probe):
        pid, fd = starten(probe, ordner)
        lesen_bis_ruhe(fd)
        os.write(fd, b"5")
        print(f"first digit in a field (blanks the field): {len(lesen_bis_ruhe(fd))} bytes")
        os.write(fd, b"7")
        print(f"one typed digit in a field: {len(lesen_bis_ruhe(fd))} bytes")
        os.write(fd, b"\x1b")
        lesen_bis_ruhe(fd)
        os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
