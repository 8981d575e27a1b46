// What a test may depend on of the machine it runs on, pinned before the toolkit
// starts: the fonts (the tests' own font configuration, DejaVu alone), the locale,
// the time zone, and no desktop's theme or scaling.
#pragma once

namespace TestSupport {

// Call first in main, before QApplication is made; the processes the tests start
// (the program itself, a word processor) inherit the same.
void PinTestHost();

} // namespace TestSupport
