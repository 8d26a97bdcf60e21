#pragma once

// The stable codes of genome check findings. Scripts and the check window key on them, so a code
// never changes once published; the message beside it may.
namespace hw::finding {

inline constexpr const char* kKindUnknown = "kind-unknown";
inline constexpr const char* kKindNotInVersion = "kind-not-in-version";
inline constexpr const char* kDataLength = "data-length";
inline constexpr const char* kReadBack = "read-back";
inline constexpr const char* kLifeStage = "life-stage";
inline constexpr const char* kLobeOutsideGrid = "lobe-outside-grid";
inline constexpr const char* kDendriteMinAboveMax = "dendrite-min-above-max";
inline constexpr const char* kDendriteSourceMissing = "dendrite-source-missing";
inline constexpr const char* kStateRuleToken = "state-rule-token";
inline constexpr const char* kChemicalUnnamed = "chemical-unnamed";
inline constexpr const char* kValueUnknown = "value-unknown";
inline constexpr const char* kIdentityRepeated = "identity-repeated";
inline constexpr const char* kGenusMissing = "genus-missing";
inline constexpr const char* kGenusNotFirst = "genus-not-first";
inline constexpr const char* kBeforeFirstOrgan = "before-first-organ";
inline constexpr const char* kOrganEmpty = "organ-empty";
inline constexpr const char* kDuplicate = "duplicate";
inline constexpr const char* kNotesOrphaned = "notes-orphaned";
inline constexpr const char* kFileDamaged = "file-damaged";
inline constexpr const char* kLobeSourceMissing = "lobe-source-missing";

// Every code, with its severity and why, is in FindingSeverity.h.

} // namespace hw::finding
