// The catalogue profile in use, in cm: written by the catalogue, the defaults and the
// project file reader; read by the section drawing, the report and the project file.
#pragma once

namespace Mod_Vorlix {

struct Type_Profile {
    float Profile_h = 30.0f;   // depth
    float Profile_b = 15.0f;   // flange width
    float Profile_tf = 1.07f;  // flange thickness
    float Profile_tw = 0.71f;  // web thickness
    float Profile_r = 1.5f;    // root radius
};

extern Type_Profile Profile;

inline float &Profile_h = Profile.Profile_h;
inline float &Profile_b = Profile.Profile_b;
inline float &Profile_tf = Profile.Profile_tf;
inline float &Profile_tw = Profile.Profile_tw;
inline float &Profile_r = Profile.Profile_r;

} // namespace Mod_Vorlix
