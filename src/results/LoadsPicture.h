// The loads picture: the beam as the user describes it, from the window's data as
// plain values. The beam axis at half height, from 0.05 to 0.95 of the width or
// further in, so that a moment arc at an end stays whole inside the picture, the
// lateral restraints' crosses, the in-plane supports, then every load switched on,
// each kind scaled against the largest of its kind: the moments (end moments and the
// concentrated moment on one scale), the point loads, and the two distributed loads
// on one shared scale. Only ratios and the signs of heights count, so the units of
// the values play no part; a load whose box is not ticked is not read.
#pragma once

#include "model/FormData.h"
#include "platform/Colour.h"

class PictureBox;

namespace LoadsPicture {

constexpr BgrColour AxisColour = 0x000000;
constexpr BgrColour SupportColour = 0xC00000;
constexpr BgrColour RestraintColour = 0x808080;

// Clears the picture and draws it in its current scale.
void Tracer_Loads(PictureBox &picture, const Mod_Form::Form_Data &form);

} // namespace LoadsPicture
