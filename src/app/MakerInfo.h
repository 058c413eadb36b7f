#pragma once
// The maker's texts shown by the first screen, the about box and the
// contact card. Placeholders of our own: no real address is given.

#include <string_view>

inline constexpr std::string_view kMakerName = "VERIN Engineering, Inc.";
inline constexpr std::string_view kMakerStateCountry = "State of Example, Country of Example";
inline constexpr std::string_view kMakerPhone = "Tel.: +00 000 000 0000";
inline constexpr std::string_view kMakerEmail = "E-mail: support@verin-engineering.example";
inline constexpr std::string_view kMakerWeb = "https://www.verin-engineering.example";
inline constexpr std::string_view kMakerDownloads = "https://www.verin-engineering.example/downloads";
inline constexpr std::string_view kMakerNotice1 = "KOLV+  is developed and maintained by VERIN Engineering, Inc.";
inline constexpr std::string_view kMakerNotice2 = "Licensed to its registered user for the design of MSE walls.";
inline constexpr std::string_view kMakerNotice3 = "All results must be checked by a qualified engineer.";
inline constexpr std::string_view kMakerNotice4 = "Copyright (c) VERIN Engineering, Inc.  All rights reserved.";
