// A beam that uses every block of the results report, typed into the main window as
// a user would: other units, the section by its plates on the page of the
// mono-symmetric I, both point restraints with a spring stiffness typed while the
// restraints page is not in front, a continuous restraint, end moments with the left
// one the larger, a beam fixed at its left end, both distributed loads, three point
// loads and a concentrated moment. Its texts are written for a comma as decimal
// separator; the window shows the first page.
#pragma once

class Frm_Vorlix;

namespace ReportBeam {

void Fuller_Beam(Frm_Vorlix &w);

} // namespace ReportBeam
