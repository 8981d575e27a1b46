/*
 * Builds the catalogue fault messages from two fixed text tables, English and French, chosen by a
 * language code. The line numbers are joined into a "line n" or "lines n, m" phrase. The fault
 * then picks a template, into which the file name, that phrase and a reason text are substituted
 * with QString::arg.
 */
#include "section/Catalogue_Messages.h"

#include <QStringList>

namespace Mod_Section {

namespace {

// One language's texts, filled in member order by the aggregate initialisers below. The %n
// placeholders are filled by QString::arg.
struct Texts {
    const char *line, *lines;
    const char *unreadable, *noSeries;
    const char *broken; // %1 file, %2 "line n", %3 the reason
    const char *truncated, *badCount, *badField;
    const char *leftOut; // %1 file, %2 "lines n, m"
};

const Texts English = {
    "line",
    "lines",
    "The section catalogue %1 is missing or cannot be read: no profile can be chosen.",
    "The section catalogue %1 holds no series of profiles: no profile can be chosen.",
    "Error in the section catalogue %1, %2: %3 No profile can be chosen.",
    "the file ends before the name of a series, its number of profiles or its last profile.",
    "the number of profiles of a series must be a whole number from 0 to %1.",
    "a dimension is not a number (the decimal mark is \".\").",
    "Section catalogue %1, %2: a profile whose flange width, web thickness or flange "
    "thickness is not above 0, or whose depth or root radius is negative, is left out of "
    "the list.",
};

const Texts French = {
    "ligne",
    "lignes",
    "Le catalogue des sections %1 est absent ou illisible : aucun profilé ne peut être choisi.",
    "Le catalogue des sections %1 ne contient aucune série de profilés : aucun profilé ne "
    "peut être choisi.",
    "Erreur dans le catalogue des sections %1, %2 : %3 Aucun profilé ne peut être choisi.",
    "le fichier s'arrête avant le nom d'une série, son nombre de profilés ou son dernier "
    "profilé.",
    "le nombre de profilés d'une série doit être un entier de 0 à %1.",
    "une dimension n'est pas un nombre (le séparateur décimal est « . »).",
    "Catalogue des sections %1, %2 : un profilé dont la largeur d'aile, l'épaisseur d'âme "
    "ou l'épaisseur d'aile n'est pas positive, ou dont la hauteur ou le rayon de congé est "
    "négatif, est écarté de la liste.",
};

// The tables are UTF-8 byte strings, which the French accents need.
QString Tr(const char *text) { return QString::fromUtf8(text); }

} // namespace

QString Catalogue_Message(const QString &code, Catalog_Fault fault, const QString &file,
                          const std::vector<long> &lines)
{
    // The comparison ignores case, so "fr" and "Fr" also give French. Every other code, the empty
    // one included, gives English.
    const Texts &t = code.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0 ? French : English;
    QStringList numbers;
    for (long n : lines)
        numbers << QString::number(n);
    const QString where =
        Tr(lines.size() > 1 ? t.lines : t.line) + QLatin1Char(' ') + numbers.join(QStringLiteral(", "));
    switch (fault) {
    case Catalog_Fault::None:
        return QString();
    case Catalog_Fault::Unreadable:
        return Tr(t.unreadable).arg(file);
    case Catalog_Fault::NoSeries:
        return Tr(t.noSeries).arg(file);
    case Catalog_Fault::Truncated:
        // The multi-argument arg fills %1, %2 and %3 in a single pass, so a file name that itself
        // contains "%2" is not substituted again.
        return Tr(t.broken).arg(file, where, Tr(t.truncated));
    case Catalog_Fault::BadCount:
        // The count reason gets its own arg first, which puts Catalog_MaxProfiles into its %1
        // before it becomes the %3 of the frame.
        return Tr(t.broken).arg(file, where, Tr(t.badCount).arg(Catalog_MaxProfiles));
    case Catalog_Fault::BadField:
        return Tr(t.broken).arg(file, where, Tr(t.badField));
    case Catalog_Fault::BadRow:
        return Tr(t.leftOut).arg(file, where);
    }
    // Reached only by a fault value outside the listed enumerators.
    return QString();
}

} // namespace Mod_Section
