// A sample report that uses every writer feature: sizes, bold, underline, colours,
// Symbol-font letters and marks, report lines with their tab stops, and a picture.
#pragma once

#include <QImage>
#include <QStringList>

class ReportWriter;

namespace SampleReport {

// The picture of the sample: a white frame with a red curve and a blue bar.
QImage Picture();
// Writes the sample into a writer already started; `extraLines` more report lines
// make it longer than one page.
void Write(ReportWriter &w, int extraLines = 0);
// Texts the sample shows, in their order.
QStringList Texts();

} // namespace SampleReport
