// The event-inhibit flag: while it is set, the windows' change handlers do nothing
// (values written by code are not taken as the user's changes). It is set only
// through Inhibit_Guard, which puts back the value it found, so that nested code
// (a load that runs a validation that changes options) never clears it half-way.
#pragma once

namespace Mod_Vorlix {

// Read it freely; set it only through Inhibit_Guard.
extern bool Inhibit_Events;

class Inhibit_Guard {
public:
    explicit Inhibit_Guard(bool inhibit = true) : m_previous(Inhibit_Events)
    {
        Inhibit_Events = inhibit;
    }
    ~Inhibit_Guard() { Inhibit_Events = m_previous; }
    Inhibit_Guard(const Inhibit_Guard &) = delete;
    Inhibit_Guard &operator=(const Inhibit_Guard &) = delete;

private:
    bool m_previous;
};

} // namespace Mod_Vorlix
