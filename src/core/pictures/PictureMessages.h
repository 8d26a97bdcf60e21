#pragma once

#include <QtGlobal>

// The texts the user reads about the brain map and the biochemistry graph, word for word.
namespace hw::msg {

inline constexpr const char* kGraphLayoutFailed =
    QT_TRANSLATE_NOOP("CoreTexts", "The graph could not be laid out.");
inline constexpr const char* kGraphLayoutCancelled =
    QT_TRANSLATE_NOOP("CoreTexts", "Laying out the picture was cancelled.");
inline constexpr const char* kGraphTooLarge =
    QT_TRANSLATE_NOOP("CoreTexts", "The graph is too large to be laid out in a reasonable time.");
// %1: nodes, %2: edges, %3: seconds.
inline constexpr const char* kScaledLayoutNote = QT_TRANSLATE_NOOP(
    "CoreTexts",
    "Graphviz's tidy layout did not finish within %3 s for these %1 shapes and %2 links; they "
    "are placed by its faster sfdp layout, with straight links.");
// %1: nodes, %2: edges, %3: the most laid out.
inline constexpr const char* kGraphSizeDetail =
    QT_TRANSLATE_NOOP("CoreTexts", "%1 shapes and %2 links; at most %3 in all");
inline constexpr const char* kGraphTimeDetail =
    QT_TRANSLATE_NOOP("CoreTexts", "%1 shapes and %2 links, not laid out within %3 s");
inline constexpr const char* kNoLobeLayout =
    QT_TRANSLATE_NOOP("CoreTexts", "This genome's version has no brain lobes.");
inline constexpr const char* kNoChemistry =
    QT_TRANSLATE_NOOP("CoreTexts", "This genome's version has no chemicals.");

} // namespace hw::msg
