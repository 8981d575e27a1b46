// A text put on the clipboard that stays there after the program ends, the way the
// clipboard command-line tools keep theirs. On X11 the clipboard belongs to the
// program that set it and goes with it: a clipboard manager, when one runs, takes
// it over as the program ends (the toolkit hands it on); otherwise a small process of
// our own, the same program started with a private option, serves the text until
// another client takes the clipboard, and then ends. On Wayland and on the
// off-screen platform the toolkit keeps what it can.
//
// Who owns the clipboard is always asked of the X server. The toolkit's own idea of it
// is a cached flag that can stay true for good: told that it lost the clipboard, it
// takes a loss to "no owner" for its own clearing (a run clears the clipboard before
// it sets it, so the keeper before it may learn only that), and it ignores a loss
// stamped with its own time (it sets the owner with the time of the last event it
// saw, which a client starting next to it may share).
#pragma once

#include <QString>

namespace ClipboardKeeper {

// The private option that makes the program a keeper:
// "vorlix --keep-clipboard TEXT OWNER", OWNER the window (a decimal number) that owned
// the clipboard when the run handed it over: the run's own or an earlier keeper's,
// marked as the program's.
inline constexpr char Option[] = "--keep-clipboard";

// Whether the program's arguments ask for a keeper.
bool IsKeeperCommand(int argc, char **argv);

// The keeper process, on the X display of the environment: takes the clipboard with
// argv[2] if argv[3] still owns it and bears the program's mark (a client that took it
// since keeps it, and so does a window of another client), serves it
// until the server names another owner, then ends. It holds no descriptor of its
// parent (a script reading the parent's output sees its end) and needs no
// QApplication. Returns the exit status.
int Serve(int argc, char **argv);

// Keeps `text`, which this program put on the clipboard, after the program ends: on X11
// with no clipboard manager, hands it to a keeper and waits (the event loop running)
// until the keeper or a later client owns the clipboard. The keeper takes it only
// from a window of this run or from an earlier keeper: a clipboard another client took
// after ours is left to it, even when the toolkit missed the take. False with *error
// (the reason, or empty when none is known) when the text cannot be kept.
bool KeepAfterExit(const QString &text, QString *error);

} // namespace ClipboardKeeper
