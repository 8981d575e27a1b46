// A text put on the clipboard that stays there after the program ends, the way the
// clipboard command-line tools keep theirs. On X11 the clipboard belongs to the
// program that set it and goes with it: a clipboard manager, when one runs, takes
// it over as the program ends (the toolkit hands it on); otherwise a small process of
// our own, the same program started with a private option, serves the text until
// another program takes the clipboard, and then ends. On Wayland and on the
// off-screen platform the toolkit keeps what it can.
#pragma once

#include <QString>

namespace ClipboardKeeper {

// The private option that makes the program a keeper: "vorlix --keep-clipboard TEXT".
inline constexpr char Option[] = "--keep-clipboard";

// Whether the program's arguments ask for a keeper.
bool IsKeeperCommand(int argc, char **argv);

// The keeper process: owns the clipboard with argv[2] until another client takes it
// over. It holds no descriptor of its parent (a script reading the parent's output
// sees its end) and needs no QApplication before the call. Returns the exit status.
int Serve(int argc, char **argv);

// Keeps the clipboard's text, which this program owns, after the program ends. Waits
// (the event loop running) until the keeper owns it. False with *error (the reason)
// when it cannot be kept.
bool KeepAfterExit(QString *error);

} // namespace ClipboardKeeper
