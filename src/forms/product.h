#pragma once

#include <string>
#include <string_view>

#include "orvanta_version.h"

namespace orvanta {

inline constexpr std::string_view kProductName = "Orvanta";
inline constexpr std::string_view kVersion = ORVANTA_VERSION;
inline constexpr std::string_view kDesktopFileName = "org.example.Orvanta";
// Shown in the About box and, in capitals, at the foot of the payment plan.
inline constexpr std::string_view kWebAddress = "https://orvanta.example/";
inline constexpr std::string_view kCopyrightYear = "2026";
inline constexpr std::string_view kMaker = "The Orvanta developers";

// "© <year> <maker>", as the About box shows it.
inline std::string MakerLine() {
    return "\u00A9 " + std::string(kCopyrightYear) + " " + std::string(kMaker);
}

}  // namespace orvanta
