#pragma once

#include <string>

#include "engine/core/task.h"

/// The steps of asking for the advertising identifier. Each is switched on remotely, and gives whether it was accepted.
namespace zen::Vantor::Popups::IDFAPopupsHelper {

inline constexpr char TypeExplainer[] = "explainer";
inline constexpr char TypePreEmptive[] = "pre_emptive";
inline constexpr char TypeNative[] = "native";

inline constexpr char ExplainerScreenTitleKey[] = "Native/explainer_title_1";
inline constexpr char ExplainerScreenBodyKey[] = "Native/explainer_body_1";
inline constexpr char ExplainerScreenYesKey[] = "Native/explainer_button_1";
inline constexpr char NativeScreenTitleKey[] = "Native/TrackingUsageDescription_title";
inline constexpr char NativeScreenBodyKey[] = "Native/TrackingUsageDescription";
inline constexpr char NativeScreenYesKey[] = "Native/TrackingUsageDescription_yes";
inline constexpr char NativeScreenNoKey[] = "Native/TrackingUsageDescription_no";

bool ShouldShowExplainerPopup();
bool ExplainerAcceptsGDPR();
bool ShouldShowPreEmptivePopup();
bool ShouldShowNativePopup();

/// The steps that are switched on, up to the first that is declined.
Task<> ShowSequence(std::string source);
Task<bool> ShowExplainerPopup(std::string source);
Task<bool> ShowPreEmptivePopup(std::string source);
Task<bool> ShowNativePopup(std::string source);

/// A native dialog between its two analytics events. It has one button when `no` is empty.
Task<bool> ShowPopup(std::string source, std::string type, std::string title, std::string message, std::string yes,
                     std::string no = {});
void LogScreenShow(const std::string& source, const std::string& type);
void LogScreenInteraction(const std::string& type, bool accept);

}  // namespace zen::Vantor::Popups::IDFAPopupsHelper
