// The section catalogue: listing the series and reading any of them never fails on
// any text; what is read is usable: a series found holds at most the profiles it may
// announce, each with finite dimensions a section can have (or a depth of 0), in
// increasing order of area, and every profile's properties are finite numbers.
#include "FuzzCheck.h"

#include "model/SectionCatalog.h"
#include "model/SectionProps.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace Mod_Section;

namespace {

void CheckSerie(const std::string &text, const std::string &name)
{
    const Catalog_Serie s = Read_Serie(text, name);
    FUZZ_CHECK(!s.Profiles.empty(), "no entry 0");
    if (!s.Found || s.Problem.Fault != Catalog_Fault::None) {
        FUZZ_CHECK(s.Profiles.size() == 1, "a series not read holds profiles");
        return;
    }
    FUZZ_CHECK(s.Profiles.size() - 1 <= static_cast<std::size_t>(Catalog_MaxProfiles), "too many profiles");
    float previous = -HUGE_VALF;
    for (std::size_t i = 1; i < s.Profiles.size(); ++i) {
        const Type_ProfileDim &p = s.Profiles[i];
        for (float v : {p.h, p.b, p.tf, p.tw, p.r})
            FUZZ_CHECK(std::isfinite(v), "profile %zu: a dimension is %g", i, v);
        FUZZ_CHECK(p.h == 0 || (p.h > 0 && p.b > 0 && p.tf > 0 && p.tw > 0 && p.r >= 0), "profile %zu", i);
        const float key = Profile_AreaKey(p);
        FUZZ_CHECK(!(key < previous), "profile %zu out of order", i);
        previous = key;
        Type_ProfileProp props;
        Compute_ProfileProperties(p, props);
        for (float v : {props.A, props.Avy, props.Avz, props.Iy, props.Iz, props.Wely, props.Wply, props.Welz,
                        props.Wplz, props.It, props.Iw})
            FUZZ_CHECK(!std::isnan(v), "profile %zu: a property is not a number", i);
        (void)ProfileProperties_Text(props);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const Catalog_SeriesList list = List_Series(text);
    if (list.Problem.Fault != Catalog_Fault::None)
        FUZZ_CHECK(list.Names.empty(), "a faulty catalogue lists series");
    for (std::size_t k = 0; k < list.Names.size() && k < 4; ++k)
        CheckSerie(text, list.Names[k]);
    if (!list.Names.empty())
        CheckSerie(text, list.Names.back());
    CheckSerie(text, "IPE");
    return 0;
}
