// The application title (stem of the program's own files and title of its boxes)
// and version.
#pragma once

namespace Mod_Vorlix {

inline const char *App_Title = "Vorlix";

// The program's version numbers; they follow project(VERSION) in the top CMakeLists.txt.
constexpr int App_Major = 1;
constexpr int App_Minor = 0;
constexpr int App_Revision = 0;

// Release date shown on the splash screen.
inline const char *App_ReleaseDate = "02/2012";

} // namespace Mod_Vorlix
