// The pressure as typed, on any bytes in both decimal symbols: a text that is read gives a finite
// positive pressure in every unit; one that is not gets its message in both languages.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pressuretext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorvek::thermo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* decimal : {".", ","}) {
        const PressureText p = ParsePressureText(text, decimal);
        if (p.ok()) {
            for (PressureUnit u :
                 {PressureUnit::KPa, PressureUnit::Bar, PressureUnit::Atm, PressureUnit::MmHg})
                if (!(p.KPa(u) > 0) || !std::isfinite(p.KPa(u))) std::abort();
            if (!PressureTextMessage(p, text, "ENG").empty()) std::abort();
        } else if (PressureTextMessage(p, text, "ENG").empty() ||
                   PressureTextMessage(p, text, "ESP").empty()) {
            std::abort();
        }
    }
    return 0;
}
