// The product's name, title and addresses, shown by the main window and the about box.
#pragma once

inline constexpr const char* ProductName = "Orvane";
inline constexpr const char* ProductVersion = "v2.0";
// The application title: also the caption of plain message boxes.
inline constexpr const char* ApplicationTitle = "Auto generate FlowChart and NSChart from Code!";
inline constexpr const char* HomePageAddress = "https://orvane.example.org/";
inline constexpr const char* SupportMailAddress = "support@orvane.example.org";
