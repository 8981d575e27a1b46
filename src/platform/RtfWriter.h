// Rich Text Format of a QTextDocument, or of a part of it: paragraphs with their
// alignment, tab stops and keeping with the next paragraph (ReportWriter; a paragraph
// with a picture is kept whole), character runs with font, size, bold, italic,
// underline and colour, tabs, and pictures as PNG.
// Only what the report uses; nothing reads RTF back.
//
// Lengths are in twips at 15 per pixel (96 pixels an inch); sizes in half points.
// Text outside printable ASCII is written as \uN? escapes, so no code page or Symbol
// font is needed to read it.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace RtfWriter {

// The whole document.
QByteArray toRtf(const QTextDocument &document);
// Positions [from, to) of the document, as a text cursor counts them (a selection).
// A paragraph is ended (\par) only where the range holds its break.
QByteArray toRtf(const QTextDocument &document, int from, int to);

// Writes the whole document to `path` through a temporary file that replaces the old
// file only when everything was written. False with `error` set when it failed; the
// old file is then left as it was.
bool save(const QTextDocument &document, const QString &path, QString *error = nullptr);

} // namespace RtfWriter
